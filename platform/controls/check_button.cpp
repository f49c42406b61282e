/*
 * Drives radio buttons and check boxes with the same code. Two thin window procedures add the Kind
 * and meet in proc, which finds the window's CheckButton and calls handle. Mouse and Space set the
 * pressed look, and a completed press ends in click, which changes the mark of automatic types
 * before the parent is told. Radio buttons of a group clear each other by messages, so each window
 * changes its own mark.
 */
#include "platform/controls/check_button.h"

#include "platform/controls/check_look.h"
#include "platform/controls/control_library.h"
#include "platform/gdi.h"
#include "platform/user/control_colors.h"
#include "platform/user/dialog_manager.h"
#include "platform/user/dialog_navigation.h"
#include "platform/user/window_manager.h"

namespace platform::controls {

namespace {

DWORD type_of(const user::Window& w) { return w.style & 0x0F; }
void redraw(const user::Window& w) { InvalidateRect(w.handle, nullptr, FALSE); }

}  // namespace

WNDCLASS CheckButton::window_class(Kind kind) {
    WNDCLASS wc{};
    // The kind is not kept in the window: the procedure named here is what tells the two classes
    // apart later.
    wc.lpfnWndProc = kind == Kind::Radio ? radio_proc : check_proc;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = kind == Kind::Radio ? kRadioClass : kCheckClass;
    return wc;
}

LRESULT CheckButton::radio_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return proc(Kind::Radio, hwnd, message, wParam, lParam);
}

LRESULT CheckButton::check_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return proc(Kind::Check, hwnd, message, wParam, lParam);
}

LRESULT CheckButton::proc(Kind kind, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    user::Window* w = user::find_window(hwnd);
    return w ? user::control_data<CheckButton>(*w).handle(kind, *w, message, wParam, lParam) : 0;
}


LRESULT CheckButton::handle(Kind kind, user::Window& w, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND hwnd = w.handle;
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC hdc = BeginPaint(hwnd, &ps);
            paint(kind, w, hdc);
            EndPaint(hwnd, &ps);
            return 0;
        }
        // Erasing is skipped because paint fills the whole client area itself.
        case WM_ERASEBKGND: return 1;
        case WM_SETTEXT: {
            LRESULT r = DefWindowProc(hwnd, message, wParam, lParam);
            redraw(w);
            return r;
        }
        case WM_SETFONT:
            font_ = static_cast<HFONT>(wParam);
            if (LOWORD(lParam)) redraw(w);
            return 0;
        case WM_GETFONT: return font_;
        case WM_ENABLE: redraw(w); return 0;
        // uncheck_group asks for this code and picks out radio buttons by DLGC_RADIOBUTTON, so the
        // bit has to stay in the answer.
        case WM_GETDLGCODE: return kind == Kind::Radio ? DLGC_BUTTON | DLGC_RADIOBUTTON : DLGC_BUTTON;
        case WM_SETFOCUS:
            focused_ = true;
            redraw(w);
            user::note_dialog_focus(hwnd);
            return 0;
        case WM_KILLFOCUS:
            // Losing the focus cancels a press: with space_ and tracking_ cleared, a later key or
            // button release does not click.
            focused_ = space_ = false;
            if (tracking_) {
                tracking_ = false;
                ReleaseCapture();
            }
            set_pressed(w, false);
            // set_pressed repaints only if the button was down; the lost focus has to show in
            // either case.
            redraw(w);
            return 0;
        case WM_LBUTTONDOWN:
            // The focus is taken before tracking_ and the capture are set, so the messages
            // SetFocus sends find no press under way.
            if (GetFocus() != hwnd) SetFocus(hwnd);
            tracking_ = true;
            SetCapture(hwnd);
            set_pressed(w, true);
            return 0;
        case WM_MOUSEMOVE: {
            if (!tracking_) return 0;
            RECT r;
            GetClientRect(hwnd, &r);
            // Dragging out lifts the button and dragging back presses it again. The signed casts
            // matter because captured coordinates can be negative, such as 0xFFFF for -1.
            set_pressed(w, PtInRect(&r, {static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))}));
            return 0;
        }
        case WM_LBUTTONUP: mouse_up(kind, w); return 0;
        case WM_KEYDOWN:
            // A mouse press shuts out Space, so one press cannot be ended by the other's release.
            if (wParam == VK_SPACE && !tracking_) {
                space_ = true;
                set_pressed(w, true);
            }
            return 0;
        case WM_KEYUP:
            if (wParam == VK_SPACE && space_) {
                space_ = false;
                set_pressed(w, false);
                click(kind, w);
            }
            return 0;
        case BM_GETCHECK: return check_;
        case BM_SETCHECK: set_check(w, wParam); return 0;
        // set_check stores only 0 or 1, which leaves the higher bits free: marked and focused
        // gives 0x0009.
        case BM_GETSTATE: return check_ | (pressed_ ? 0x0004 : 0) | (focused_ ? 0x0008 : 0);
        case BM_SETSTATE: set_pressed(w, wParam != 0); return 0;
        default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

void CheckButton::paint(Kind kind, user::Window& w, HDC hdc) const {
    RECT r;
    GetClientRect(w.handle, &r);
    FillRect(hdc, &r, user::control_colors(w.handle, hdc, CTLCOLOR_BTN));
    CheckLook::draw(hdc, r,
                    CheckFace{w.text, font_, kind == Kind::Radio, check_ != 0, pressed_, focused_,
                              IsWindowEnabled(w.handle) != FALSE});
}

void CheckButton::mouse_up(Kind kind, user::Window& w) {
    // A release whose press began elsewhere is ignored, and so is one after the focus was lost.
    if (!tracking_) return;
    tracking_ = false;
    ReleaseCapture();
    // pressed_ still holds the result of the last move here, inside or outside; the next line
    // wipes it.
    bool inside = pressed_;
    set_pressed(w, false);
    if (inside) click(kind, w);
}

void CheckButton::set_pressed(user::Window& w, bool pressed) {
    if (pressed_ == pressed) return;
    pressed_ = pressed;
    redraw(w);
}

void CheckButton::set_check(user::Window& w, UINT check) {
    // Every nonzero value counts as marked, so BM_SETCHECK with 2 stores 1. Reducing it first also
    // lets the comparison below spot a repeated value and skip the repaint.
    check = check ? 1 : 0;
    if (check_ == check) return;
    check_ = check;
    redraw(w);
}

void CheckButton::uncheck_group(HWND hwnd) const {
    // The group can hold other controls, so each is asked for its dialog code before it gets
    // BM_SETCHECK. Leaving out hwnd spares an already marked button from being cleared and marked
    // again.
    for (HWND c : user::DialogNavigation(GetParent(hwnd)).group_of(hwnd))
        if (c != hwnd && (SendMessage(c, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)) SendMessage(c, BM_SETCHECK, 0, 0);
}

// Marks itself if automatic, then tells the parent; the window may be gone
// once the parent has handled the command.
void CheckButton::click(Kind kind, user::Window& w) {
    HWND hwnd = w.handle;
    DWORD t = type_of(w);
    // Types that are not automatic keep their mark here; changing it is left to BM_SETCHECK. An
    // automatic box flips between 0 and 1.
    if (kind == Kind::Check && (t == BS_AUTOCHECKBOX || t == BS_AUTO3STATE)) set_check(w, check_ ? 0 : 1);
    if (kind == Kind::Radio && t == BS_AUTORADIOBUTTON) {
        // The others are cleared before this one is marked, and both happen before WM_COMMAND, so
        // a parent that queries the group in its handler finds the new choice.
        uncheck_group(hwnd);
        set_check(w, 1);
    }
    if (w.parent) SendMessage(w.parent, WM_COMMAND, w.id, MAKELPARAM(hwnd, BN_CLICKED));
}

}  // namespace platform::controls
