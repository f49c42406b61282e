// Playing the queue: in order or at random, once or over and over, with the
// pause between files.
#pragma once

#include "platform/types.h"

// The caption buffer empty, as a run of the program finds it.
void InitQueueCaption();
void StartQueuePlayback();
void PlayNextInQueue();
void OnPlaybackFinished();
void EndQueuePlayback();
// After an entry failed to open or play: nothing plays, the entry stays
// selected, and Play starts again there.
void HaltQueuePlayback();
void OnMciNotify(WPARAM notifyCode, LPARAM lParam);
void SkipToNextEntry();
void DELAYTIMERPROC(HWND hwnd, UINT message, UINT timerId, DWORD systemTime);
