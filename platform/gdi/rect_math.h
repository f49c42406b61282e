// Rectangle arithmetic for the rectangle helpers of the API. Rectangles are
// half-open: right and bottom lie just outside.
#pragma once

#include "platform/types.h"

namespace platform::gdi {

class RectMath {
public:
    static bool empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }
    static RECT intersection(const RECT& a, const RECT& b);  // all zero when they do not meet
    static RECT bounding(const RECT& a, const RECT& b);      // an empty one is ignored
    static bool contains(const RECT& r, POINT p) {
        return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
    }
};

}  // namespace platform::gdi
