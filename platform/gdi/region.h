// A region: a set of pixels as non-overlapping rectangles. Update regions of
// windows and clip regions of device contexts are regions.
#pragma once

#include <vector>

#include "platform/types.h"

namespace platform::gdi {

class Region {
public:
    Region() = default;
    explicit Region(const RECT& rect);

    bool empty() const { return rects_.empty(); }
    RECT bounds() const;  // empty RECT when empty
    const std::vector<RECT>& rects() const { return rects_; }
    bool contains(int x, int y) const;
    bool intersects(const RECT& rect) const;

    void clear() { rects_.clear(); }
    void add(const RECT& rect);  // union
    void add(const Region& other);
    void subtract(const RECT& rect);
    void subtract(const Region& other);
    void intersect(const RECT& rect);
    void intersect(const Region& other);
    void offset(int dx, int dy);

private:
    std::vector<RECT> rects_;  // disjoint, none empty
};

}  // namespace platform::gdi
