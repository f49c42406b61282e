// How a scroll bar looks: raised grey arrow buttons with black arrowheads (sunk
// while pressed), the track in a fine grey-and-white pattern (or the brush the
// parent gave), darkened where a page press holds it, and a raised thumb. Grey
// arrowheads and no thumb when the bar is disabled. Drawing only.
#pragma once

#include "platform/user.h"
#include "platform/user/controls/scroll_bar_state.h"

namespace platform::user {

class ScrollBarPainter {
public:
    // track_brush 0: the platform's own pattern. Only the parts that meet
    // `only` are drawn (null: all of them), as a paint of part of the bar
    // changes nothing outside it.
    static void paint(HDC hdc, const ScrollBarLayout& layout, ScrollPart pressed, bool enabled, HBRUSH track_brush,
                      const RECT* only = nullptr);

private:
    static void raised(HDC hdc, const RECT& r);
    static void sunken(HDC hdc, const RECT& r);
    static void arrow(HDC hdc, const RECT& r, bool vertical, bool toward_start, bool pressed, bool enabled);
    static HBRUSH track_pattern();
};

}  // namespace platform::user
