// What every kind of button keeps and does alike, the standard BUTTON class and
// the custom-control library's buttons: the pressed look while the mouse button
// (captured) or the Space bar is held down on it with the pointer inside, the
// click that a release inside makes, its check mark, and the BM_ messages
// (BM_GETCHECK, BM_SETCHECK, BM_GETSTATE, BM_SETSTATE, BM_SETSTYLE). Its paint,
// font and focus are a ControlBasics that it holds.
//
// It does not draw, mark check boxes of itself or tell the parent: the control
// does that when a message reports a click, after the state has been brought up
// to date.
#pragma once

#include "platform/user.h"
#include "platform/user/controls/control_basics.h"
#include "platform/user/core/window.h"

namespace platform::user {

// What a message did, for the control to finish.
struct ButtonReply {
    bool handled = false;  // false: the control handles it or passes it on
    bool clicked = false;  // a press ended inside: the control clicks
    LRESULT result = 0;
};

// What sets the kinds of button apart in the BM_ messages.
struct ButtonKind {
    // The highest mark that BM_SETCHECK may give the button in its present
    // style (1 checked, 2 indeterminate); 0 when it takes none.
    UINT (*marks)(const Window& w);
    // Whether BM_SETSTYLE changes the button's type.
    bool restyles;
};

class ButtonState {
public:
    explicit ButtonState(ButtonKind kind) : kind_(kind) {}

    // WM_SETTEXT, WM_ENABLE, the mouse button, the Space bar, the BM_ messages
    // and the ControlBasics cases, which draw through `control`.
    ButtonReply handle(Window& w, UINT message, WPARAM wParam, LPARAM lParam, ControlBasics::Control& control);

    HFONT font() const { return basics_.font(); }
    bool pressed() const { return pressed_; }
    bool focused() const { return basics_.focused(); }
    UINT check() const { return check_; }
    // Clamped to the marks the button takes; it redraws when the mark changes.
    void set_check(Window& w, UINT check);

private:
    // The check mark with the pressed and focus bits, as BM_GETSTATE gives them.
    UINT state_bits() const { return check_ | (pressed_ ? 0x0004 : 0) | (focused() ? 0x0008 : 0); }
    void set_pressed(Window& w, bool pressed);
    void set_style(Window& w, WPARAM type, bool redraw_now);
    void drop_press();
    void mouse_down(Window& w);
    void mouse_move(Window& w, LPARAM lParam);
    bool mouse_up(Window& w);
    void key_down(Window& w, WPARAM key);
    bool key_up(Window& w, WPARAM key);

    ButtonKind kind_;
    ControlBasics basics_{{.font = true, .focus = true}};
    UINT check_ = 0;
    bool pressed_ = false;
    bool tracking_ = false;  // the mouse button went down on it
    bool space_ = false;     // the Space bar went down on it
};

}  // namespace platform::user
