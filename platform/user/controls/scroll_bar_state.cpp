/*
 * Holds the arithmetic between positions and pixels. A layout copies the state and works out its
 * sizes once in the constructor; part and hit then answer from those, and pos_at turns a dragged
 * offset back into a position. A layout therefore goes stale when the range, position or rectangle
 * changes.
 */
#include "platform/user/controls/scroll_bar_state.h"

#include <algorithm>

namespace platform::user {

// std::clamp needs its lower limit not to exceed the upper one, so an empty range answers min
// directly.
int ScrollBarState::clamp(int value) const { return empty() ? min : std::clamp(value, min, max); }

int ScrollBarState::set_pos(int value) {
    int old = pos;
    pos = clamp(value);
    return old;
}

int ScrollBarState::set_range(int low, int high) {
    int old = pos;
    min = low;
    // A reversed range becomes an empty one: 5 to 3 is stored as 5 to 5.
    max = std::max(low, high);
    // Needs the new limits in place: position 80 becomes 50 when the range shrinks to 0 to 50.
    pos = clamp(pos);
    return old;
}

ScrollBarLayout::ScrollBarLayout(const RECT& bar, bool vertical, const ScrollBarState& state, int thumb_pos)
    : bar_(bar), vertical_(vertical), state_(state) {
    int thickness = vertical ? bar.right - bar.left : bar.bottom - bar.top;
    start_ = vertical ? bar.top : bar.left;
    length_ = std::max(0, vertical ? bar.bottom - bar.top : bar.right - bar.left);
    // Arrows are square, or share a bar too short for two squares.
    arrow_ = std::min(thickness, length_ / 2);
    track_ = length_ - 2 * arrow_;
    // The thumb is as long as the bar is thick, and is left out when the track cannot hold it.
    thumb_ = state.empty() || track_ < thickness ? 0 : thickness;
    if (thumb_) {
        long long span = track_ - thumb_;
        // For a bar 100 long and 17 thick, the track is 66 and the thumb can travel 49; position
        // 50 of 0 to 100 gives 50 * 49 / 100 = 24. The product is 64-bit because a wide range
        // could overflow int.
        thumb_offset_ = static_cast<int>((static_cast<long long>(state.clamp(thumb_pos) - state.min) * span) /
                                         (state.max - state.min));
    }
}

RECT ScrollBarLayout::span(int from, int to) const {
    return vertical_ ? RECT{bar_.left, from, bar_.right, to} : RECT{from, bar_.top, to, bar_.bottom};
}

RECT ScrollBarLayout::part(ScrollPart p) const {
    int ts = track_start(), te = ts + track_;
    switch (p) {
        case ScrollPart::LineUp:
            return span(start_, start_ + arrow_);
        case ScrollPart::LineDown:
            return span(te, te + arrow_);
        case ScrollPart::Thumb:
            return thumb_ ? span(thumb_start(), thumb_start() + thumb_) : span(ts, ts);
        case ScrollPart::PageUp:
            return thumb_ ? span(ts, thumb_start()) : span(ts, te);
        case ScrollPart::PageDown:
            return thumb_ ? span(thumb_start() + thumb_, te) : span(te, te);
        case ScrollPart::None:
            break;
    }
    return {0, 0, 0, 0};
}

ScrollPart ScrollBarLayout::hit(POINT p) const {
    for (ScrollPart part :
         {ScrollPart::LineUp, ScrollPart::LineDown, ScrollPart::Thumb, ScrollPart::PageUp, ScrollPart::PageDown}) {
        // Without a thumb, part gives the whole track to PageUp for drawing; here it is emptied so
        // that a press on such a track hits nothing.
        RECT r = part == ScrollPart::PageUp && !thumb_ ? RECT{0, 0, 0, 0} : this->part(part);
        if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) return part;
    }
    return ScrollPart::None;
}

int ScrollBarLayout::pos_at(int offset) const {
    int span = track_ - thumb_;
    if (!thumb_ || span <= 0) return state_.min;
    long long range = state_.max - state_.min;
    // Clamping pins a drag past either end to min or max, and adding half the span rounds to the
    // nearest position: offset 24 of 49 over 0 to 100 gives 2424 / 49 = 49.
    long long value = state_.min + (static_cast<long long>(std::clamp(offset, 0, span)) * range + span / 2) / span;
    return static_cast<int>(value);
}

}  // namespace platform::user
