// The main window's procedure: routes every message and command of the main
// window to the operation that owns it, and does the window's own work
// (initialisation, menu enabling, colours, closing, destruction, and keeping the
// current drive and directory around the playlist dialogs and the Recorder).
#pragma once

#include "platform/types.h"

// Messages of the main window.
constexpr UINT WM_INITMAINWINDOW = 0x0400 + 1;  // WM_USER + 1, posted once by WinMain

// Identifiers of the main window's controls and menu items.
enum : int {
    IDC_PLAY = 100,
    IDC_STOP = 101,
    IDC_EXIT = 104,
    IDC_QUEUE = 105,
    IDC_QUEUEALL = 106,
    IDC_RECORD = 107,
    IDC_REMOVE = 108,
    IDC_CLEAR = 109,
    IDC_PAUSE = 110,
    IDC_OPEN = 111,
    IDC_SAVE = 112,
    IDC_SKIP = 113,
    IDM_OPEN = 141,
    IDM_SAVE = 142,
    IDM_SAVEAS = 143,
    IDM_QUEUE = 151,
    IDM_QUEUEALL = 152,
    IDM_REMOVE = 153,
    IDM_REMOVEALL = 154,
    IDM_EXIT = 155,
    IDM_PLAY = 156,
    IDM_PAUSE = 157,
    IDM_RECORD = 158,
    IDM_DELAY = 159,
    IDM_INDEX = 160,
    IDM_USINGHELP = 161,
    IDM_ABOUT = 163,
    IDC_STATUS = 170,
    IDC_LENGTH = 174,
    IDC_POSITION = 175,
    IDC_SCROLL = 180,
    IDC_FILENAME = 182,
    IDC_DIRECTORY = 183,
    IDC_FILES = 184,
    IDC_DIRS = 185,
    IDC_DRIVES = 186,
    IDC_QUEUELIST = 190,
    IDC_CONTINUOUS = 191,
    IDC_RANDOM = 192,
    IDC_WAVE = 193,
    IDC_MIDI = 194,
    IDC_BOTH = 195,
    IDC_QUEUECAPTION = 198,
    IDC_SCRATCH = 99,
};

constexpr UINT kPositionTimer = 181;
constexpr UINT kDelayTimer = 381;

LRESULT WNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void InitMainWindow(HWND hwnd);
// "File cannot be opened!": a playlist file that could not be read or written.
void ShowPlaylistError(HWND hwnd);
