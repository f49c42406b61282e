#include "recorder/recorder_window.h"

#include "platform/controls.h"

// The Recorder is not built yet: its window only has dialog behaviour.
LRESULT RECORDERWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return CtlDefDlgProc(hwnd, message, wParam, lParam);
}
