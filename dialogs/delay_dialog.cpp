#include "dialogs/delay_dialog.h"

// The delay dialog is not built yet: these entries do nothing.
void ShowDelayDialog(HWND) {}
BOOL DelayDlgProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }
