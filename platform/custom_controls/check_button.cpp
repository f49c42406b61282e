/*
 * Runs radio buttons and check boxes with one class, told apart by the name of the window class.
 * The check mark lives here as 0 or 1, while pressing and focus are tracked by the shared
 * ButtonState. A finished click changes the mark first, if the style is automatic, and then
 * notifies the parent, so a parent that asks for the mark in its handler gets the new one.
 */
#include "platform/custom_controls/check_button.h"

#include "platform/custom_controls/check_look.h"
#include "platform/custom_controls/control_library.h"
#include "platform/gdi.h"
#include "platform/user/controls/control_colors.h"
#include "platform/user/core/control_proc.h"
#include "platform/user/core/dialog_navigation.h"
#include "platform/user/core/paint_update.h"
#include "platform/user/core/window_manager.h"

namespace platform::controls {

namespace {

DWORD type_of(const user::Window& w) { return w.style & 0x0F; }
// No erasing is asked for, because paint fills the whole client area itself.
void redraw(const user::Window& w) { InvalidateRect(w.handle, nullptr, FALSE); }

}  // namespace

WNDCLASS CheckButton::window_class(Kind kind) {
    WNDCLASS wc{};
    wc.lpfnWndProc = user::control_proc<CheckButton>;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = kind == Kind::Radio ? kRadioClass : kCheckClass;
    return wc;
}

// The class name is compared without regard to case; whatever is not the radio class becomes a
// check box.
CheckButton::CheckButton(user::Window& w, const CREATESTRUCT&)
    : kind_(lstrcmpi(w.window_class->name.c_str(), kRadioClass) == 0 ? Kind::Radio : Kind::Check) {}

LRESULT CheckButton::handle(user::Window& w, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND hwnd = w.handle;
    switch (message) {
        case WM_PAINT:
            user::paint_update(hwnd, [&](HDC hdc) { paint(w, hdc); });
            return 0;
        case WM_ERASEBKGND:
            // Claims the background as erased, which avoids a flash before paint fills it.
            return 1;
        case WM_GETDLGCODE:
            // uncheck_group recognises radio buttons by this DLGC_RADIOBUTTON bit, so the answer
            // matters beyond the dialog keyboard.
            return kind_ == Kind::Radio ? DLGC_BUTTON | DLGC_RADIOBUTTON : DLGC_BUTTON;
        case BM_GETCHECK:
            return check_;
        case BM_SETCHECK:
            set_check(w, wParam);
            return 0;
        case BM_GETSTATE:
            // Joins the mark kept here with the bits ButtonState keeps, so both must use separate
            // bits.
            return check_ | state_.state_bits();
        default:
            break;
    }
    user::ButtonReply reply = state_.handle(w, message, wParam, lParam);
    if (reply.clicked) click(w);
    // Only the local reply and handle are used from here on, since click may have ended the
    // window.
    return reply.handled ? reply.result : DefWindowProc(hwnd, message, wParam, lParam);
}

void CheckButton::paint(user::Window& w, HDC hdc) const {
    RECT r;
    GetClientRect(w.handle, &r);
    FillRect(hdc, &r, user::control_colors(w.handle, hdc, CTLCOLOR_BTN));
    CheckLook::draw(hdc, r,
                    CheckFace{w.text, state_.font(), kind_ == Kind::Radio, check_ != 0, state_.pressed(),
                              state_.focused(), IsWindowEnabled(w.handle) != FALSE});
}

void CheckButton::set_check(user::Window& w, UINT check) {
    // Any non-zero value counts as checked, so BM_SETCHECK with 2 stores 1.
    check = check ? 1 : 0;
    // Setting the same mark again causes neither a redraw nor a note.
    if (check_ == check) return;
    check_ = check;
    redraw(w);
    user::note_window(user::WindowChange::Checked, w.handle, static_cast<int>(check));
}

void CheckButton::uncheck_group(HWND hwnd) const {
    // Each member of the group is asked by message what it is, so check boxes and push buttons in
    // it are left alone. The button itself is skipped, which spares an already marked one from
    // being cleared and set again.
    for (HWND c : user::DialogNavigation(GetParent(hwnd)).group_of(hwnd))
        if (c != hwnd && (SendMessage(c, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)) SendMessage(c, BM_SETCHECK, 0, 0);
}

// Marks itself if automatic, then tells the parent; the window may be gone
// once the parent has handled the command.
void CheckButton::click(user::Window& w) {
    HWND hwnd = w.handle;
    DWORD t = type_of(w);
    // Other styles leave the mark alone here; the parent has to set it with BM_SETCHECK.
    if (kind_ == Kind::Check && (t == BS_AUTOCHECKBOX || t == BS_AUTO3STATE)) set_check(w, check_ ? 0 : 1);
    if (kind_ == Kind::Radio && t == BS_AUTORADIOBUTTON) {
        // The others are cleared first, so two buttons of the group are not marked at once.
        // Clicking a button that is already marked keeps its mark.
        uncheck_group(hwnd);
        set_check(w, 1);
    }
    if (w.parent) SendMessage(w.parent, WM_COMMAND, w.id, MAKELPARAM(hwnd, BN_CLICKED));
}

}  // namespace platform::controls
