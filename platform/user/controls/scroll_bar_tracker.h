// A scroll bar under the mouse. Pressing an arrow or the track sends SB_LINE* or
// SB_PAGE* at once and again on a repeat timer while the button stays down over
// that part; dragging the thumb sends SB_THUMBTRACK with each new place and, on
// release, SB_THUMBPOSITION with the last; every press ends with SB_ENDSCROLL.
// The messages are WM_HSCROLL or WM_VSCROLL with MAKELONG(position, control) in
// lParam, to the control's parent (control = the bar) or to the window that owns
// window scroll bars (control = 0). The owner of the tracker gives it the layout
// and redraws when asked.
#pragma once

#include <functional>

#include "platform/user.h"
#include "platform/user/controls/scroll_bar_state.h"

namespace platform::user {

class ScrollBarTracker {
public:
    static constexpr UINT kTimerId = 0xFE01;
    static constexpr UINT kFirstDelayMs = 400;
    static constexpr UINT kRepeatMs = 100;

    struct Target {
        HWND timer_window;  // the window whose timer repeats the press
        HWND receiver;      // gets WM_HSCROLL / WM_VSCROLL
        HWND control;       // lParam's high word
        bool vertical;
    };

    bool active() const { return part_ != ScrollPart::None; }
    ScrollPart pressed() const { return over_ ? part_ : ScrollPart::None; }
    // Where the thumb is drawn while dragged; otherwise the state's position.
    int thumb_pos(const ScrollBarState& state) const { return part_ == ScrollPart::Thumb ? track_pos_ : state.pos; }

    // p and the layouts are in the same coordinates. `repeat` is the TIMERPROC
    // that finds this tracker again and calls tick().
    void press(const Target& target, const ScrollBarLayout& layout, const ScrollBarState& state, POINT p,
               TIMERPROC repeat);
    // Returns true when what is drawn changed.
    bool move(const ScrollBarLayout& layout, POINT p);
    void release();
    void tick(const ScrollBarLayout& layout);
    // The press ends without its messages (the window lost the capture or went).
    void cancel();

private:
    void send(WPARAM code, int pos) const;
    void step() const;

    Target target_{};
    ScrollPart part_ = ScrollPart::None;
    bool over_ = false;
    int grab_ = 0;  // pixels from the thumb's start to the pointer
    int track_pos_ = 0;
    POINT last_{0, 0};
    TIMERPROC repeat_ = nullptr;
};

}  // namespace platform::user
