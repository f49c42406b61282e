/*
 * Serves as window procedure for the library's dialogs by layering three handlers. The dialog's
 * own procedure is asked first, then the grey background and control colours are supplied, and
 * what remains goes to the platform's default dialog handling.
 */
#include "platform/custom_controls/library_dialog_proc.h"

#include "platform/custom_controls/chisel.h"
#include "platform/custom_controls/control_library.h"
#include "platform/custom_controls/shade_panel.h"
#include "platform/gdi.h"
#include "platform/user/dialogs/dialog_manager.h"

namespace platform::controls {

WNDCLASS LibraryDialogProc::window_class() {
    WNDCLASS wc{};
    wc.lpfnWndProc = window_proc;
    // Dialog windows need these extra bytes for the dialog manager's own data.
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = kDialogClass;
    return wc;
}

LRESULT LibraryDialogProc::window_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return handle(dialog, message, wParam, lParam);
}

HBRUSH LibraryDialogProc::face_colours(HDC hdc, WORD kind) {
    // These kinds return before the DC is touched, so its text and background colours stay as they
    // were.
    if (kind == CTLCOLOR_EDIT || kind == CTLCOLOR_LISTBOX || kind == CTLCOLOR_SCROLLBAR) return 0;
    SetTextColor(hdc, Shade::kDark);
    SetBkColor(hdc, Shade::kFace);
    return static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
}

LRESULT LibraryDialogProc::erase(HWND dialog, HDC hdc) {
    RECT r;
    GetClientRect(dialog, &r);
    FillRect(hdc, &r, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    return 1;
}

LRESULT LibraryDialogProc::handle(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Before the dialog's own procedure sees its controls, so that anything it
    // does with them finds the panels already behind.
    if (message == WM_INITDIALOG) ShadePanel::put_behind(dialog);
    LRESULT result = 0;
    // A message the dialog's procedure has handled ends here with its result, so a dialog can
    // replace the grey background or the control colours with its own.
    if (user::call_dialog_proc(dialog, message, wParam, lParam, result)) return result;
    switch (message) {
        case WM_ERASEBKGND:
            // With no DC there is nothing to fill, and 0 reports the background as not erased.
            return wParam ? erase(dialog, static_cast<HDC>(wParam)) : 0;
        case WM_CTLCOLOR:
            return face_colours(static_cast<HDC>(wParam), HIWORD(lParam));
        default:
            return user::default_dialog_message(dialog, message, wParam, lParam);
    }
}

}  // namespace platform::controls
