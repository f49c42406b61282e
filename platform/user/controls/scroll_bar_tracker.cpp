/*
 * Runs one press as a small state machine: part_ names the held part, and None means idle. press
 * starts it, move and tick continue it, and release or cancel returns it to idle. Scroll messages
 * are sent synchronously, so the receiver can change the bar or cancel the press before send
 * returns; state is therefore set before sending and checked again afterwards.
 */
#include "platform/user/controls/scroll_bar_tracker.h"

namespace platform::user {

namespace {

bool inside(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

WPARAM code_of(ScrollPart part) {
    switch (part) {
        case ScrollPart::LineUp:
            return SB_LINEUP;
        case ScrollPart::LineDown:
            return SB_LINEDOWN;
        case ScrollPart::PageUp:
            return SB_PAGEUP;
        case ScrollPart::PageDown:
            return SB_PAGEDOWN;
        default:
            return SB_ENDSCROLL;
    }
}

}  // namespace

void ScrollBarTracker::send(WPARAM code, int pos) const {
    // Only the low 16 bits of the position fit, so -1 travels as 0xFFFF.
    SendMessage(target_.receiver, target_.vertical ? WM_VSCROLL : WM_HSCROLL, code,
                MAKELPARAM(static_cast<WORD>(pos), target_.control));
}

// The position means something only with the thumb codes; the others carry 0.
void ScrollBarTracker::step() const { send(code_of(part_), 0); }

void ScrollBarTracker::press(const Target& target, const ScrollBarLayout& layout, const ScrollBarState& state, POINT p,
                             TIMERPROC repeat) {
    ScrollPart part = layout.hit(p);
    if (part == ScrollPart::None) return;
    target_ = target;
    part_ = part;
    over_ = true;
    last_ = p;
    track_pos_ = state.pos;
    repeat_ = repeat;
    if (part == ScrollPart::Thumb) {
        // Keeps the grabbed spot under the pointer: a thumb starting at 41 and pressed at 45 gives
        // 4.
        grab_ = layout.along(p) - layout.thumb_start();
        return;
    }
    step();
    // The receiver may have cancelled during step, and a timer started then would outlive the
    // press.
    if (active()) SetTimer(target_.timer_window, kTimerId, kFirstDelayMs, repeat_);
}

bool ScrollBarTracker::move(const ScrollBarLayout& layout, POINT p) {
    if (!active()) return false;
    last_ = p;
    if (part_ != ScrollPart::Thumb) {
        bool was = over_;
        over_ = inside(layout.part(part_), p);
        return was != over_;
    }
    // With grab 4 and the track starting at 17, a pointer at 60 gives offset 39. Moves that yield
    // the same position send nothing.
    int pos = layout.pos_at(layout.along(p) - grab_ - layout.track_start());
    if (pos == track_pos_) return false;
    track_pos_ = pos;
    send(SB_THUMBTRACK, pos);
    return true;
}

// Repeats while the pointer stays over the pressed part; a page press stops
// when the thumb has come under the pointer.
void ScrollBarTracker::tick(const ScrollBarLayout& layout) {
    if (!active() || part_ == ScrollPart::Thumb) return;
    // Setting the same timer again replaces the first delay with the shorter repeat. It comes
    // before step so that a cancel inside step can still kill it.
    SetTimer(target_.timer_window, kTimerId, kRepeatMs, repeat_);
    // Tests the last pointer place against the new layout, since the thumb may have moved under a
    // still pointer.
    over_ = inside(layout.part(part_), last_);
    if (over_) step();
}

void ScrollBarTracker::release() {
    if (!active()) return;
    KillTimer(target_.timer_window, kTimerId);
    // The press is cleared before the messages go out, so a repaint in the receiver already shows
    // the bar released.
    ScrollPart part = part_;
    part_ = ScrollPart::None;
    over_ = false;
    if (part == ScrollPart::Thumb) send(SB_THUMBPOSITION, track_pos_);
    send(SB_ENDSCROLL, 0);
}

void ScrollBarTracker::cancel() {
    if (active()) KillTimer(target_.timer_window, kTimerId);
    part_ = ScrollPart::None;
    over_ = false;
}

}  // namespace platform::user
