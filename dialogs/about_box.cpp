/*
 * Runs a small dialog that shows its notice lines in the proportional system font and closes on OK
 * or on Close in the system menu.
 */
#include "dialogs/about_box.h"

#include "platform/gdi.h"
#include "platform/user.h"

namespace {

constexpr int IDC_NOTICE1 = 410;
constexpr int IDC_NOTICE3 = 412;

}  // namespace

BOOL ABOUTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            // The bounds are 410 and 412, so the item between them, 411, gets the font too.
            for (int id = IDC_NOTICE1; id <= IDC_NOTICE3; ++id)
                SendDlgItemMessage(dialog, id, WM_SETFONT, static_cast<WPARAM>(GetStockObject(ANSI_VAR_FONT)), 1);
            return TRUE;
        case WM_COMMAND:
            // Cancel, and with it Escape, is not an answer here: only OK ends the box.
            if (wParam == IDOK) {
                EndDialog(dialog, 0);
                return TRUE;
            }
            return FALSE;
        case WM_SYSCOMMAND:
            // The low four bits of a WM_SYSCOMMAND value are the system's own, so they are masked
            // off before comparing.
            if ((wParam & 0xFFF0) == SC_CLOSE) {
                EndDialog(dialog, 0);
                return TRUE;
            }
            return FALSE;
        default:
            return FALSE;
    }
}
