#include "player/device_control.h"

// The media device control is not built yet: these entries do nothing.
void ShowMciError(HWND, LPCSTR, DWORD) {}
int OpenAndPlayFile(LPCSTR) { return 0; }
void TogglePause() {}
void StopAndCloseDevice() {}
