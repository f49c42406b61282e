// What every kind of button keeps and does alike, the standard BUTTON class and
// the custom-control library's buttons: its font, the pressed look while the
// mouse button (captured) or the Space bar is held down on it with the pointer
// inside, the focus, and the click that a release inside makes.
//
// It does not draw, mark check boxes or tell the parent: the control does that
// when a message reports a click, after the state has been brought up to date.
#pragma once

#include "platform/user.h"
#include "platform/user/core/window.h"

namespace platform::user {

// What a message did, for the control to finish.
struct ButtonReply {
    bool handled = false;  // false: the control handles it or passes it on
    bool clicked = false;  // a press ended inside: the control clicks
    LRESULT result = 0;
};

class ButtonState {
public:
    // WM_SETTEXT, WM_SETFONT, WM_GETFONT, WM_ENABLE, the focus, the mouse button,
    // the Space bar and BM_SETSTATE.
    ButtonReply handle(Window& w, UINT message, WPARAM wParam, LPARAM lParam);

    HFONT font() const { return font_; }
    bool pressed() const { return pressed_; }
    bool focused() const { return focused_; }
    // The pressed and focus bits of BM_GETSTATE.
    UINT state_bits() const { return (pressed_ ? 0x0004 : 0) | (focused_ ? 0x0008 : 0); }

private:
    void set_pressed(Window& w, bool pressed);
    void focus(Window& w);
    void lose_focus(Window& w);
    void mouse_down(Window& w);
    void mouse_move(Window& w, LPARAM lParam);
    bool mouse_up(Window& w);
    void key_down(Window& w, WPARAM key);
    bool key_up(Window& w, WPARAM key);

    HFONT font_ = 0;
    bool pressed_ = false;
    bool focused_ = false;
    bool tracking_ = false;  // the mouse button went down on it
    bool space_ = false;     // the Space bar went down on it
};

}  // namespace platform::user
