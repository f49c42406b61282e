/*
 * Gives each variable that the header declares its single definition, and one function that
 * assigns every one of them its starting value. Nothing here reads the values; the rest of the
 * program does, so a changed starting value shows up elsewhere. The function overwrites handles
 * without releasing what they refer to, so it has to run before any window, bitmap or brush
 * exists. A variable added here needs its own line in the function as well.
 */
#include "shell/player_state.h"

#include <algorithm>
#include <iterator>

#include "player/device_control.h"

HINSTANCE hInst;
HWND hwndMain;
HWND hwndQueue;
HWND hwndScroll;
UINT deviceId;
DWORD lastMciError;
INT16 playing;
INT16 paused;
LONG queueIndex;
INT16 continuousPlay;
INT16 randomPlay;
WORD delaySeconds;
DWORD delayElapsed;
INT16 delayTimerActive;
INT16 positionTimerActive;
INT16 seekPending;
DWORD lengthMs;
WORD msPerScrollUnit;
INT16 fileTypeFilter;
char fileSpec[kPathSize];
char filenameText[kPathSize];
char typedName[kPathSize];
char currentDir[kPathSize];
char playlistPath[kPathSize];
INT16 browserItemHeight;
INT16 helpUsed;
char helpFilePath[kHelpPathSize];
HBITMAP driveBitmaps[5];
HBITMAP folderBitmaps[3];
HBRUSH whiteBrush;
FARPROC aboutProcInstance;
FARPROC delayTimerProcInstance;
WORD savedDrive;
char savedDir[kPathSize];
HCURSOR savedCursor;

// Every variable as a run of the program finds it.
void InitPlayerState() {
    hInst = 0;
    hwndMain = 0;
    hwndQueue = 0;
    hwndScroll = 0;
    deviceId = 0;
    lastMciError = 0;
    playing = 0;
    paused = 0;
    // Minus one cannot be mistaken for the first entry of a zero-based list, as zero could.
    queueIndex = -1;
    continuousPlay = 0;
    randomPlay = 0;
    delaySeconds = 0;
    delayElapsed = 0;
    delayTimerActive = 0;
    positionTimerActive = 0;
    seekPending = 0;
    lengthMs = 0;
    msPerScrollUnit = 0;
    fileTypeFilter = 0;
    std::fill(std::begin(fileSpec), std::end(fileSpec), 0);
    std::fill(std::begin(filenameText), std::end(filenameText), 0);
    std::fill(std::begin(typedName), std::end(typedName), 0);
    std::fill(std::begin(currentDir), std::end(currentDir), 0);
    std::fill(std::begin(playlistPath), std::end(playlistPath), 0);
    // No measured height is negative, so this value stays distinct from a real one.
    browserItemHeight = -1;
    helpUsed = 0;
    std::fill(std::begin(helpFilePath), std::end(helpFilePath), 0);
    std::fill(std::begin(driveBitmaps), std::end(driveBitmaps), 0);
    std::fill(std::begin(folderBitmaps), std::end(folderBitmaps), 0);
    whiteBrush = 0;
    aboutProcInstance = nullptr;
    delayTimerProcInstance = nullptr;
    savedDrive = 0;
    std::fill(std::begin(savedDir), std::end(savedDir), 0);
    savedCursor = 0;
    pendingPlayNotices = 0;
}
