/*
 * Turns the messages that buttons share into a few flags and a reply saying whether a press has
 * just ended as a click. The mouse and the Space bar each keep a flag of their own, so a release
 * counts only after a press of the same kind. Painting follows later from the flags, because a
 * change of look only invalidates the window.
 */
#include "platform/user/controls/button_state.h"

#include "platform/gdi.h"
#include "platform/user/core/focus.h"

namespace platform::user {

namespace {

void redraw(const Window& w) { InvalidateRect(w.handle, nullptr, FALSE); }

}  // namespace

ButtonReply ButtonState::handle(Window& w, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETTEXT: {
            LRESULT r = DefWindowProc(w.handle, message, wParam, lParam);
            redraw(w);
            return {true, false, r};
        }
        case WM_SETFONT:
            font_ = static_cast<HFONT>(wParam);
            if (LOWORD(lParam)) redraw(w);
            return {true};
        case WM_GETFONT:
            return {true, false, font_};
        case WM_ENABLE:
            redraw(w);
            return {true};
        case WM_SETFOCUS:
            focus(w);
            return {true};
        case WM_KILLFOCUS:
            lose_focus(w);
            return {true};
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            mouse_down(w);
            return {true};
        case WM_MOUSEMOVE:
            mouse_move(w, lParam);
            return {true};
        case WM_LBUTTONUP:
            return {true, mouse_up(w)};
        case WM_KEYDOWN:
            key_down(w, wParam);
            return {true};
        case WM_KEYUP:
            return {true, key_up(w, wParam)};
        // Changes the look alone: no press is recorded, so a button release that follows makes no
        // click.
        case BM_SETSTATE:
            set_pressed(w, wParam != 0);
            return {true};
        default:
            return {};
    }
}

void ButtonState::set_pressed(Window& w, bool pressed) {
    if (pressed_ == pressed) return;
    pressed_ = pressed;
    redraw(w);
}

void ButtonState::focus(Window& w) {
    focused_ = true;
    redraw(w);
    note_dialog_focus(w.handle);
}

void ButtonState::lose_focus(Window& w) {
    // A press cut short by losing the focus is forgotten here, so its later release finds no flag
    // and does not click.
    focused_ = space_ = false;
    if (tracking_) {
        tracking_ = false;
        ReleaseCapture();
    }
    pressed_ = false;
    redraw(w);
}

void ButtonState::mouse_down(Window& w) {
    if (GetFocus() != w.handle) SetFocus(w.handle);
    tracking_ = true;
    SetCapture(w.handle);
    set_pressed(w, true);
}

void ButtonState::mouse_move(Window& w, LPARAM lParam) {
    if (!tracking_) return;
    RECT r;
    GetClientRect(w.handle, &r);
    // With the mouse captured the pointer can be left of or above the window, so the words are
    // read as signed: 0xFFFF is -1.
    POINT p{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
    set_pressed(w, PtInRect(&r, p) != FALSE);
}

bool ButtonState::mouse_up(Window& w) {
    if (!tracking_) return false;
    tracking_ = false;
    ReleaseCapture();
    // Read before set_pressed clears it; mouse_move has already made it false if the pointer was
    // dragged out.
    bool inside = pressed_;
    set_pressed(w, false);
    return inside;
}

void ButtonState::key_down(Window& w, WPARAM key) {
    if (key != VK_SPACE || tracking_) return;
    space_ = true;
    set_pressed(w, true);
}

bool ButtonState::key_up(Window& w, WPARAM key) {
    if (key != VK_SPACE || !space_) return false;
    space_ = false;
    set_pressed(w, false);
    return true;
}

}  // namespace platform::user
