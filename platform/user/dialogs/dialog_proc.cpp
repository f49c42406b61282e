#include "platform/user/dialogs/dialog_proc.h"

#include "platform/gdi.h"
#include "platform/user/core/dialog_navigation.h"
#include "platform/user/core/window_manager.h"
#include "platform/user/dialogs/dialog_manager.h"

namespace platform::user {

namespace {

DialogWindow* state_of(HWND dialog) {
    DialogWindow* d = DialogWindow::of(dialog);
    return d ? d : dialogs().adopt(dialog);
}

// Messages whose answer is the dialog procedure's own return value rather than
// DWL_MSGRESULT.
bool answers_directly(UINT message) {
    return message == WM_INITDIALOG || message == WM_CTLCOLOR || message == WM_VKEYTOITEM || message == WM_CHARTOITEM ||
           message == WM_COMPAREITEM;
}

}  // namespace

bool DefaultDialogProc::call_dialog_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    DialogWindow* d = state_of(dialog);
    if (!d || !d->proc) return false;
    DLGPROC proc = d->proc;
    SetWindowLong(dialog, DWL_MSGRESULT, 0);
    BOOL answer = proc(dialog, message, wParam, lParam);
    // FALSE from WM_INITDIALOG means the procedure set the focus itself; no
    // default applies then.
    if (!answer && message != WM_INITDIALOG) return false;
    result = answers_directly(message) ? answer : GetWindowLong(dialog, DWL_MSGRESULT);
    return true;
}

LRESULT DefaultDialogProc::handle(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogWindow* d = state_of(dialog);
    if (!d) return DefWindowProc(dialog, message, wParam, lParam);
    switch (message) {
        case WM_INITDIALOG:
            return TRUE;
        case WM_CLOSE:
            return close(dialog);
        case WM_ERASEBKGND:
            return erase(dialog, static_cast<HDC>(wParam));
        case WM_CTLCOLOR:
            return 0;
        case WM_SETFONT:
            d->font = static_cast<HFONT>(wParam);
            return 0;
        case WM_GETFONT:
            return d->font;
        case WM_SETFOCUS:
            restore_focus(dialog, *d);
            return 0;
        case WM_ACTIVATE:
            if (wParam == WA_INACTIVE)
                save_focus(dialog, *d);
            else if (!IsIconic(dialog))
                restore_focus(dialog, *d);
            return 0;
        case WM_KILLFOCUS:
            return 0;
        case DM_GETDEFID:
            return d->default_id ? MAKELONG(static_cast<WORD>(d->default_id), DC_HASDEFID) : 0;
        case DM_SETDEFID:
            return set_default_id(dialog, *d, wParam);
        case WM_NEXTDLGCTL:
            return next_control(dialog, wParam, lParam);
        case WM_COMMAND:
            return 0;
        default:
            return DefWindowProc(dialog, message, wParam, lParam);
    }
}

// Closing a dialog is its Cancel command; a disabled Cancel button refuses.
LRESULT DefaultDialogProc::close(HWND dialog) {
    HWND cancel = GetDlgItem(dialog, IDCANCEL);
    if (cancel && !IsWindowEnabled(cancel)) {
        MessageBeep(0);
        return 0;
    }
    PostMessage(dialog, WM_COMMAND, IDCANCEL, MAKELPARAM(cancel, BN_CLICKED));
    return 0;
}

LRESULT DefaultDialogProc::erase(HWND dialog, HDC hdc) {
    Window* w = find_window(dialog);
    if (!w || !hdc) return 0;
    if (w->window_class->background) return DefWindowProc(dialog, WM_ERASEBKGND, hdc, 0);
    RECT r;
    GetClientRect(dialog, &r);
    FillRect(hdc, &r, window_manager().default_proc().system_brush(COLOR_BTNFACE));
    return 1;
}

void DefaultDialogProc::save_focus(HWND dialog, DialogWindow& d) {
    HWND focus = GetFocus();
    // Disabling the owner of a modal dialog takes its focus away before it is
    // deactivated: the control that had it is then the window's last focus.
    if (!focus || !IsChild(dialog, focus)) {
        Window* w = find_window(dialog);
        focus = w && w->top ? w->top->last_focus : 0;
    }
    if (focus && IsChild(dialog, focus)) d.saved_focus = focus;
}

void DefaultDialogProc::restore_focus(HWND dialog, DialogWindow& d) {
    HWND target = d.saved_focus;
    if (!target || !IsChild(dialog, target) || !DialogNavigation::usable(target))
        target = DialogNavigation(dialog).next_tab_item(0, false);
    if (target) set_dialog_focus(dialog, target);
}

LRESULT DefaultDialogProc::set_default_id(HWND dialog, DialogWindow& d, int id) {
    d.default_id = id;
    // The new default shows at once unless a push button holds the focus.
    HWND focus = GetFocus();
    update_default_button(dialog, focus && IsChild(dialog, focus) ? focus : 0);
    return TRUE;
}

// WM_NEXTDLGCTL: with a non-zero low word of lParam, wParam is the control to
// focus; otherwise wParam 0 is the next tab stop and any other value the previous.
LRESULT DefaultDialogProc::next_control(HWND dialog, WPARAM wParam, LPARAM lParam) {
    HWND target = static_cast<HWND>(wParam);
    if (!LOWORD(lParam)) {
        HWND focus = GetFocus();
        target = DialogNavigation(dialog).next_tab_item(IsChild(dialog, focus) ? focus : 0, wParam != 0);
    }
    if (target && IsChild(dialog, target)) set_dialog_focus(dialog, target);
    return 0;
}

}  // namespace platform::user
