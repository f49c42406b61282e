// The Recorder's display timer: on each tick of timer 354 the length of the
// recording and, during a Test playback, the play position, in seconds with two
// decimals.
//
// It does not start or stop the timer: the Recorder's commands do.
#pragma once

#include "platform/types.h"

// Seconds as the length and position fields show them.
void FormatSeconds(char* text, float seconds);
// The callback of timer 354 on the Recorder window.
void RECORDTIMERPROC(HWND hwnd, UINT message, UINT timerId, DWORD systemTime);
