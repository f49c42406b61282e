// The SCROLLBAR class: a horizontal (SBS_HORZ) or vertical (SBS_VERT) bar that
// fills its window. Its range and position are set through SetScrollRange and
// SetScrollPos with SB_CTL; it tells its parent what the mouse and, while it has
// the focus, the keys do (arrows, Page Up/Down, Home, End) with WM_HSCROLL or
// WM_VSCROLL, itself in the high word of lParam. It never moves its own thumb:
// its parent does that in answer.
#pragma once

#include "platform/user.h"
#include "platform/user/controls/control_basics.h"
#include "platform/user/controls/scroll_bar_state.h"
#include "platform/user/controls/scroll_bar_tracker.h"
#include "platform/user/core/window.h"

namespace platform::user {

class ScrollBarControl : public WindowData, public ControlBasics::Control {
public:
    static WNDCLASS window_class();
    // The bar's state; null when hwnd is not a scroll bar control.
    static ScrollBarState* state_of(HWND hwnd);
    // Every message, through control_proc.
    LRESULT handle(Window& w, UINT message, WPARAM wParam, LPARAM lParam);

private:
    static ScrollBarControl* find(HWND hwnd);
    static void repeat(HWND hwnd, UINT, UINT, DWORD);
    ScrollBarLayout layout(const Window& w) const;
    void key(Window& w, WPARAM key, bool down);
    void paint(Window& w, HDC hdc, const RECT& update) override;

    ControlBasics basics_{{}};  // paint and erase only
    ScrollBarState state_;
    ScrollBarTracker tracker_;
};

}  // namespace platform::user
