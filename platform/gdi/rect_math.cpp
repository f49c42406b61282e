/*
 * Computes the overlap and the bounding box of two rectangles, both reducing an empty result to
 * one all-zero rectangle.
 */
#include "platform/gdi/rect_math.h"

#include <algorithm>

namespace platform::gdi {

RECT RectMath::intersection(const RECT& a, const RECT& b) {
    const RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                 std::min(a.bottom, b.bottom)};
    // Edges that merely touch count as empty: spans 0..10 and 10..20 give left = right = 10.
    return empty(r) ? RECT{0, 0, 0, 0} : r;
}

RECT RectMath::bounding(const RECT& a, const RECT& b) {
    if (empty(a)) return empty(b) ? RECT{0, 0, 0, 0} : b;
    if (empty(b)) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

}  // namespace platform::gdi
