// One scroll bar's range and position, and the geometry of its parts: two arrow
// buttons at the ends, the track between them and a square thumb in the track
// whose place shows the position. The position always lies inside the range; an
// empty range (min = max) has no thumb. Pure data and arithmetic.
#pragma once

#include "platform/user.h"

namespace platform::user {

enum class ScrollPart { None, LineUp, PageUp, Thumb, PageDown, LineDown };

struct ScrollBarState {
    int min = 0;
    int max = 100;
    int pos = 0;

    // Both return the previous position.
    int set_pos(int value);
    int set_range(int low, int high);
    int clamp(int value) const;
    bool empty() const { return max <= min; }
};

class ScrollBarLayout {
public:
    // bar: the bar's rectangle; thumb_pos: where the thumb is drawn (the
    // position, or the dragged place while the thumb is tracked).
    ScrollBarLayout(const RECT& bar, bool vertical, const ScrollBarState& state, int thumb_pos);

    RECT part(ScrollPart p) const;
    ScrollPart hit(POINT p) const;
    bool vertical() const { return vertical_; }
    bool has_thumb() const { return thumb_ > 0; }
    // The position whose thumb starts at `offset` pixels into the track.
    int pos_at(int offset) const;
    // Where along the bar a point lies (x for horizontal bars, y for vertical).
    int along(POINT p) const { return vertical_ ? p.y : p.x; }
    int track_start() const { return start_ + arrow_; }
    int thumb_start() const { return track_start() + thumb_offset_; }

private:
    RECT span(int from, int to) const;

    RECT bar_;
    bool vertical_;
    ScrollBarState state_;
    int start_ = 0, length_ = 0;
    int arrow_ = 0, track_ = 0, thumb_ = 0, thumb_offset_ = 0;
};

}  // namespace platform::user
