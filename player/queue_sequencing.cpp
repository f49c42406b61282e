#include "player/queue_sequencing.h"

// Queue playback is not built yet: these entries do nothing.
void StartQueuePlayback() {}
void PlayNextInQueue() {}
void OnPlaybackFinished() {}
void EndQueuePlayback() {}
void OnMciNotify(WPARAM, LPARAM) {}
void SkipToNextEntry() {}
void DELAYTIMERPROC(HWND, UINT, UINT, DWORD) {}
