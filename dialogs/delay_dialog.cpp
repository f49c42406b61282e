/*
 * Lets the user edit the shared delaySeconds in a modal dialog. The value is copied into the field
 * when the dialog starts and written back on OK alone, so Cancel and Close leave it unchanged.
 */
#include "dialogs/delay_dialog.h"

#include "platform/custom_controls.h"
#include "platform/kernel.h"
#include "platform/user.h"
#include "shell/player_state.h"

namespace {

constexpr int IDC_DELAYFIELD = 380;

}  // namespace

void ShowDelayDialog(HWND owner) {
    FARPROC procInstance = MakeProcInstance(reinterpret_cast<FARPROC>(DelayDlgProc), hInst);
    // -1 means that no dialog could be made; the 0 or 1 from EndDialog passes silently. The
    // procedure instance must outlive this call, so it is freed afterwards.
    if (CtlDialogBox(hInst, "PauseDlg", owner, reinterpret_cast<DLGPROC>(procInstance)) == -1)
        MessageBox(0, "Unable to display dialog", "System Error", MB_SYSTEMMODAL | MB_ICONHAND);
    FreeProcInstance(procInstance);
}

BOOL DelayDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            SetDlgItemInt(dialog, IDC_DELAYFIELD, delaySeconds, FALSE);
            return TRUE;
        case WM_COMMAND:
            switch (wParam) {
                case IDOK:
                    // With no success flag requested, an empty or non-numeric field reads as 0,
                    // the same as a typed 0.
                    delaySeconds = static_cast<WORD>(GetDlgItemInt(dialog, IDC_DELAYFIELD, nullptr, FALSE));
                    EndDialog(dialog, 1);
                    return TRUE;
                case IDCANCEL:
                    EndDialog(dialog, 0);
                    return TRUE;
                default:
                    return FALSE;
            }
        case WM_SYSCOMMAND:
            if ((wParam & 0xFFF0) == SC_CLOSE) {
                EndDialog(dialog, 0);
                return TRUE;
            }
            return FALSE;
        default:
            return FALSE;
    }
}
