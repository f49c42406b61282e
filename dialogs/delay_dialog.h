// The dialog that sets the pause between files.
#pragma once

#include "platform/types.h"

void ShowDelayDialog(HWND owner);
BOOL DelayDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
