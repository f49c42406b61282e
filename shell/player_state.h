// PlayerState: the main window's module-level variables, one set for the whole
// run, shared by the shell, the player, the browser, the playlist, the dialogs
// and (deviceId, lastMciError, savedCursor) the Recorder.
#pragma once

#include "platform/types.h"

constexpr int kPathSize = 80;  // paths, patterns and queue entries: 79 characters
constexpr int kHelpPathSize = 128;

extern HINSTANCE hInst;
extern HWND hwndMain;
extern HWND hwndQueue;
extern HWND hwndScroll;
extern UINT deviceId;
extern DWORD lastMciError;
extern INT16 playing;
extern INT16 paused;
extern LONG queueIndex;
extern INT16 continuousPlay;
extern INT16 randomPlay;
extern WORD delaySeconds;
extern DWORD delayElapsed;
extern INT16 delayTimerActive;
extern INT16 positionTimerActive;
extern INT16 seekPending;
extern DWORD lengthMs;
extern WORD msPerScrollUnit;
extern INT16 fileTypeFilter;
extern char fileSpec[kPathSize];
extern char filenameText[kPathSize];
extern char typedName[kPathSize];
extern char currentDir[kPathSize];
extern char playlistPath[kPathSize];
extern INT16 browserItemHeight;
extern INT16 helpUsed;
extern char helpFilePath[kHelpPathSize];
extern HBITMAP driveBitmaps[5];
extern HBITMAP folderBitmaps[3];
extern HBRUSH whiteBrush;
extern FARPROC aboutProcInstance;
extern FARPROC delayTimerProcInstance;
extern WORD savedDrive;
extern char savedDir[kPathSize];
extern HCURSOR savedCursor;

// Sets every variable above (and the player's count of pending notices) as a run
// of the program starts with them: WinMain does it first.
void InitPlayerState();
