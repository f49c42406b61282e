/*
 * Turns mouse, keyboard and BM_ messages into a press state, a check mark and a report of clicks.
 * A press begins with the mouse button or the Space bar, each remembered by its own flag, and ends
 * either in a release, which may count as a click, or in a loss of focus, which does not. Messages
 * not dealt with here are offered to the ControlBasics, and an empty reply leaves them to the
 * owning control.
 */
#include "platform/user/controls/button_state.h"

#include <algorithm>

#include "platform/gdi.h"
#include "platform/user/core/window_hooks.h"

namespace platform::user {

namespace {

void redraw(const Window& w) { InvalidateRect(w.handle, nullptr, FALSE); }

}  // namespace

ButtonReply ButtonState::handle(Window& w, UINT message, WPARAM wParam, LPARAM lParam,
                                ControlBasics::Control& control) {
    switch (message) {
        case WM_SETTEXT: {
            // DefWindowProc stores the new text first, so the repaint shows it.
            LRESULT r = DefWindowProc(w.handle, message, wParam, lParam);
            redraw(w);
            return {true, false, r};
        }
        case WM_ENABLE:
            redraw(w);
            return {true};
        case WM_KILLFOCUS:
            drop_press();
            break;  // and the basics redraw it without the focus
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
        case BM_GETCHECK:
            return {true, false, check_};
        case BM_SETCHECK:
            set_check(w, wParam);
            return {true};
        case BM_GETSTATE:
            return {true, false, state_bits()};
        case BM_SETSTATE:
            set_pressed(w, wParam != 0);
            return {true};
        case BM_SETSTYLE:
            // The empty reply hands the message back to a control whose type must not change this
            // way.
            if (!kind_.restyles) return {};
            set_style(w, wParam, LOWORD(lParam) != 0);
            return {true};
        default:
            break;
    }
    if (std::optional<LRESULT> r = basics_.handle(w, message, wParam, lParam, control)) return {true, false, *r};
    return {};
}

void ButtonState::set_pressed(Window& w, bool pressed) {
    // Mouse moves and repeated key-downs come here with an unchanged value, and leaving early
    // spares a repaint for each.
    if (pressed_ == pressed) return;
    pressed_ = pressed;
    redraw(w);
}

void ButtonState::set_check(Window& w, UINT check) {
    // Asks for the limit at each call because it depends on the present style. With a limit of 1,
    // a request for 2 stores 1; with 0 the request is ignored.
    UINT most = kind_.marks(w);
    if (most == 0) return;
    check = std::min(check, most);
    if (check_ == check) return;
    check_ = check;
    redraw(w);
    note_window(WindowChange::Checked, w.handle, static_cast<int>(check));
}

void ButtonState::set_style(Window& w, WPARAM type, bool redraw_now) {
    SetWindowLong(w.handle, GWL_STYLE, static_cast<LONG>((w.style & ~0x0Fu) | (type & 0x0F)));
    if (redraw_now) redraw(w);
}

// Losing the focus ends a press, by the mouse or the Space bar, without a click.
void ButtonState::drop_press() {
    space_ = false;
    // Releases the capture only if a mouse press on this button took it; a Space bar press holds
    // none.
    if (tracking_) {
        tracking_ = false;
        ReleaseCapture();
    }
    // Set directly, without set_pressed, because the basics redraw the button for the lost focus
    // anyway.
    pressed_ = false;
}

void ButtonState::mouse_down(Window& w) {
    // The focus moves before the press starts, since a WM_KILLFOCUS arriving during a press would
    // drop it.
    if (GetFocus() != w.handle) SetFocus(w.handle);
    tracking_ = true;
    SetCapture(w.handle);
    set_pressed(w, true);
}

void ButtonState::mouse_move(Window& w, LPARAM lParam) {
    if (!tracking_) return;
    RECT r;
    GetClientRect(w.handle, &r);
    // With the mouse captured, coordinates can be negative, so the words are read as signed:
    // 0xFFFD is -3, left of the button, not 65533. Dragging out lifts the button and dragging back
    // sinks it again.
    POINT p{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
    set_pressed(w, PtInRect(&r, p) != FALSE);
}

bool ButtonState::mouse_up(Window& w) {
    if (!tracking_) return false;
    tracking_ = false;
    ReleaseCapture();
    // Must be read before set_pressed clears it. While tracking, pressed_ follows the pointer, so
    // it tells whether the release counts as a click.
    bool inside = pressed_;
    set_pressed(w, false);
    return inside;
}

void ButtonState::key_down(Window& w, WPARAM key) {
    // The Space bar is ignored during a mouse press, so that one press does not start inside
    // another.
    if (key != VK_SPACE || tracking_) return;
    space_ = true;
    set_pressed(w, true);
}

bool ButtonState::key_up(Window& w, WPARAM key) {
    // A release counts only if the key also went down here; one that follows a loss of focus, or a
    // key-down in another window, makes no click.
    if (key != VK_SPACE || !space_) return false;
    space_ = false;
    set_pressed(w, false);
    return true;
}

}  // namespace platform::user
