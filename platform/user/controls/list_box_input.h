// The mouse and the keyboard on a list box. A press selects the item under the
// pointer and captures the mouse, so that dragging moves the selection (past the
// top or bottom edge it scrolls a line at a time); a double click on an item is
// LBN_DBLCLK when the button comes up. Arrows, Page Up/Down and Home/End move the
// selection, a typed character selects the next item that begins with it, and
// the wheel scrolls. A combo box's dropped list instead follows the pointer
// without a button, and reports presses outside it and releases to its combo box,
// which keeps it captured while it is down.
#pragma once

#include "platform/user.h"

namespace platform::user {

class ListBox;

class ListBoxInput {
public:
    explicit ListBoxInput(ListBox& list) : list_(list) {}

    void button_down(POINT at, bool double_click);
    void mouse_move(POINT at, bool button);
    void button_up(POINT at);
    void wheel(int delta);
    void key_down(WPARAM key);
    void character(char c);
    // The capture went away with the focus.
    void cancel() {
        tracking_ = false;
        double_pending_ = false;
    }

private:
    void track(POINT at);
    bool inside(POINT at) const;
    void combo_down(POINT at);
    void combo_up(POINT at);

    ListBox& list_;
    bool tracking_ = false;
    bool double_pending_ = false;
};

}  // namespace platform::user
