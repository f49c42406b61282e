// The shell's services to the program: files dropped from the desktop (the file
// manager, Open With, another instance of the program) and the desktop's media
// controls. Thin forwarders into platform/shellapi.
//
// A drop reaches a window as WM_DROPFILES with the drop's handle in wParam; the
// window reads the files as DOS paths with DragQueryFile and gives the handle
// back with DragFinish. A file that no DOS path can name (outside every drive,
// or longer than 79 characters) is still counted, and reads as an empty name,
// so that the window can refuse it.
#pragma once

#include "platform/types.h"

using HDROP = HANDLE;

constexpr UINT WM_DROPFILES = 0x0233;

// Whether the desktop may drop files on hwnd (and on its children, which pass
// drops up to the nearest window that accepts them).
void DragAcceptFiles(HWND hwnd, BOOL accept);
// With index 0xFFFF: the number of files. Otherwise copies file `index` into
// buffer (at most size - 1 characters and a zero byte) and returns its length;
// with a null buffer, only the length. 0 for an unknown drop or index.
UINT DragQueryFile(HDROP drop, UINT index, LPSTR buffer, UINT size);
// Where the files were dropped, in the client coordinates of the window that
// received them; FALSE when they came from no point (Open With, another instance).
BOOL DragQueryPoint(HDROP drop, POINT* point);
// Frees the drop.
void DragFinish(HDROP drop);

// ---- The desktop's media controls ------------------------------------------------
// A program that plays a queue names the controls of its window through which the
// desktop drives it (its media keys, its media-control applet). Every action from
// outside is the WM_COMMAND that the named button sends, so the window's own guards
// decide what happens; what the desktop is told is read from the named controls
// (the status line's text, the queue's count, the check boxes) and from the media
// device the program has open.
struct MEDIASESSION {
    WORD idPlay;  // buttons
    WORD idPause;
    WORD idStop;
    WORD idNext;
    WORD idExit;
    WORD idLoop;  // check boxes
    WORD idShuffle;
    WORD idStatus;      // static: reads "Playing", "Paused", or anything else for stopped
    WORD idQueue;       // list box of the entries to play
    WORD idPosition;    // horizontal scroll bar that seeks, sending WM_HSCROLL
    UINT idDelayTimer;  // the window's timer that runs while the queue pauses between files; 0 for none
};

// Makes hwnd the window that the desktop's controls drive, until it is
// destroyed. Files given on the command line are opened in it now.
void RegisterMediaSession(HWND hwnd, const MEDIASESSION* session);
