/*
 * Turns mouse, wheel and key events into select and set_top calls on the list box. The selection,
 * caret and top item stay in ListBox; only the two drag flags are held here. A mouse press, move
 * or release first checks for a combo box: without one a press takes focus and capture, otherwise
 * the outcome goes to the combo box's owner. A press sets the tracking flag that later moves
 * depend on, and the release clears it.
 */
#include "platform/user/controls/list_box_input.h"

#include <algorithm>

#include "platform/user/controls/list_box.h"
#include "platform/user/core/non_client.h"

namespace platform::user {

namespace {

// Lines scrolled per notch of the wheel.
constexpr int kWheelLines = 3;
constexpr int kWheelDelta = 120;

}  // namespace

bool ListBoxInput::inside(POINT at) const {
    RECT c;
    GetClientRect(list_.hwnd(), &c);
    return at.x >= c.left && at.x < c.right && at.y >= c.top && at.y < c.bottom;
}

void ListBoxInput::button_down(POINT at, bool double_click) {
    if (list_.combo()) {
        combo_down(at);
        return;
    }
    if (GetFocus() != list_.hwnd()) SetFocus(list_.hwnd());
    SetCapture(list_.hwnd());
    // Set even when the press lands below the last item, so a drag begun in the empty space
    // selects once it reaches an item.
    tracking_ = true;
    int index = list_.item_at(at.y);
    double_pending_ = double_click && index >= 0;
    if (index >= 0) list_.select(index, true);
}

void ListBoxInput::mouse_move(POINT at, bool button) {
    if (list_.combo()) {
        // Outside the list a move counts only while the button is held after a press that began
        // inside.
        if (inside(at) || (button && tracking_)) track(at);
        return;
    }
    if (tracking_) track(at);
}

// Past the top or bottom edge the list scrolls a line and selects the item that
// came into view; inside it selects the item under the pointer.
void ListBoxInput::track(POINT at) {
    RECT c;
    GetClientRect(list_.hwnd(), &c);
    int count = list_.items().count();
    // With no items, count - 1 below would be -1 and pass for "no selection".
    if (count == 0) return;
    if (at.y < 0) {
        list_.set_top(list_.top() - 1);
        list_.select(list_.top(), true);
    } else if (at.y >= c.bottom) {
        list_.set_top(list_.top() + 1);
        // Reads top() after the scroll, so the item just revealed is chosen. The min covers a list
        // shorter than its page: top 0, page 5 and 3 items give min(4, 2) = 2.
        list_.select(std::min(list_.top() + list_.page() - 1, count - 1), true);
    } else if (int index = list_.item_at(at.y); index >= 0) {
        list_.select(index, true);
    }
}

void ListBoxInput::button_up(POINT at) {
    if (list_.combo()) {
        combo_up(at);
        return;
    }
    if (!tracking_) return;
    // Flags and capture are given up before LBN_DBLCLK goes out, so the parent's handler finds no
    // drag in progress.
    tracking_ = false;
    if (GetCapture() == list_.hwnd()) ReleaseCapture();
    if (double_pending_) {
        double_pending_ = false;
        list_.send_notification(LBN_DBLCLK);
    }
}

// The combo box keeps the dropped list captured, so its own scroll bar's
// presses arrive here and are handed on to the bar.
void ListBoxInput::combo_down(POINT at) {
    if (!inside(at)) {
        HWND hwnd = list_.hwnd();
        POINT screen = at;
        ClientToScreen(hwnd, &screen);
        RECT window;
        GetWindowRect(hwnd, &window);
        bool on_frame =
            screen.x >= window.left && screen.x < window.right && screen.y >= window.top && screen.y < window.bottom;
        // The bar takes coordinates relative to the window's corner: a window at (100, 50) pressed
        // at screen (180, 70) passes (80, 20). A frame press without a handler goes to the owner
        // like any other outside press.
        if (NonClientHandler* bar = non_client_handler(hwnd); bar && on_frame)
            bar->mouse(hwnd, WM_LBUTTONDOWN, {screen.x - window.left, screen.y - window.top});
        else if (ComboListOwner* owner = list_.combo_owner())
            owner->list_pressed_outside(screen);
        return;
    }
    tracking_ = true;
    if (int index = list_.item_at(at.y); index >= 0) list_.select(index, true);
}

void ListBoxInput::combo_up(POINT at) {
    tracking_ = false;
    // item_at looks at the height alone, so inside() is needed to rule out a release to the left
    // or right of an item.
    bool on_item = inside(at) && list_.item_at(at.y) >= 0;
    if (ComboListOwner* owner = list_.combo_owner()) owner->list_released(on_item);
}

// A positive delta lowers the top index: 240 gives 2 * 3 = 6 items up, -120 gives 3 down.
void ListBoxInput::wheel(int delta) { list_.set_top(list_.top() - delta / kWheelDelta * kWheelLines); }

void ListBoxInput::key_down(WPARAM key) {
    int count = list_.items().count();
    if (count == 0) return;
    int caret = list_.caret();
    bool selected = list_.selection() >= 0;
    // One item less than a page keeps an item of the old view in sight; the minimum of 1 lets the
    // keys still move when only one item fits.
    int step = std::max(1, list_.page() - 1);
    int target;
    switch (key) {
        case VK_UP:
            // With nothing selected, the first arrow press selects the caret item itself instead
            // of stepping past it.
            target = selected ? caret - 1 : caret;
            break;
        case VK_DOWN:
            target = selected ? caret + 1 : caret;
            break;
        case VK_PRIOR:
            target = caret - step;
            break;
        case VK_NEXT:
            target = caret + step;
            break;
        case VK_HOME:
            target = 0;
            break;
        case VK_END:
            target = count - 1;
            break;
        default:
            return;
    }
    // Caret 2 with step 7 gives -5 on Page Up, clamped to 0. The early return for an empty list
    // keeps the upper bound from falling below the lower one.
    list_.select(std::clamp(target, 0, count - 1), true);
}

void ListBoxInput::character(char c) {
    // Without the unsigned cast, characters above 127 could be negative and be dropped along with
    // the control characters.
    if (!list_.items().has_strings() || static_cast<unsigned char>(c) < ' ') return;
    int index = list_.items().find_prefix(list_.selection(), std::string_view(&c, 1));
    if (index >= 0) list_.select(index, true);
}

}  // namespace platform::user
