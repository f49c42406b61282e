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
    // After its position (or range) changed: redraws what changed of the bar,
    // which is where its thumb was drawn and where it is now, and nothing when
    // the thumb stays on the same pixels. A bar's position moves several times
    // a second while a file plays.
    static void redraw_thumb(HWND hwnd);
    // Every message, through control_proc.
    LRESULT handle(Window& w, UINT message, WPARAM wParam, LPARAM lParam);

private:
    static ScrollBarControl* find(HWND hwnd);
    static void repeat(HWND hwnd, UINT, UINT, DWORD);
    ScrollBarLayout layout(const Window& w) const;
    void key(Window& w, WPARAM key, bool down);
    void paint(Window& w, HDC hdc, const RECT& painted) override;

    ControlBasics basics_{{}};  // paint and erase only
    ScrollBarState state_;
    ScrollBarTracker tracker_;
    // Where the thumb is on the screen, when a paint drew all of it and all of
    // where it was before; otherwise unknown, and the whole bar is redrawn.
    RECT drawn_thumb_{};
    bool thumb_known_ = false;
};

}  // namespace platform::user
