// Driving the one media device that plays the current queue entry: open and
// play with notice, pause and resume, stop and close; and the one way every
// media failure is reported.
#pragma once

#include "platform/types.h"

void ShowMciError(HWND owner, LPCSTR caption, DWORD errorCode);
int OpenAndPlayFile(LPCSTR path);
void TogglePause();
void StopAndCloseDevice();
