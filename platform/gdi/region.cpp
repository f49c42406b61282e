/*
 * Does set arithmetic on areas of pixels held as a list of disjoint, non-empty rectangles. Adding
 * and subtracting cut rectangles around a hole with push_difference, while intersecting keeps the
 * pairwise overlaps, so the list stays disjoint through these edits. Operations that may fragment
 * the list finish with coalesce, which joins neighbours again. One area can be described by
 * several different lists, so comparing lists does not compare regions.
 */
#include "platform/gdi/region.h"

#include <algorithm>

namespace platform::gdi {

namespace {

bool is_empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

RECT intersection(const RECT& a, const RECT& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

bool overlaps(const RECT& a, const RECT& b) { return !is_empty(intersection(a, b)); }

// Appends the parts of `r` outside `hole`: a band above, a band below, and the
// left and right pieces of the middle band.
void push_difference(std::vector<RECT>& out, const RECT& r, const RECT& hole) {
    // Must come first: without an overlap, mid below would be inverted and the bands cut from it
    // wrong.
    if (!overlaps(r, hole)) {
        out.push_back(r);
        return;
    }
    // For r {0,0,10,10} and hole {3,4,6,7} the pieces are {0,0,10,4} above, {0,7,10,10} below,
    // {0,4,3,7} left and {6,4,10,7} right.
    const RECT mid = intersection(r, hole);
    if (r.top < mid.top) out.push_back({r.left, r.top, r.right, mid.top});
    if (mid.bottom < r.bottom) out.push_back({r.left, mid.bottom, r.right, r.bottom});
    if (r.left < mid.left) out.push_back({r.left, mid.top, mid.left, mid.bottom});
    if (mid.right < r.right) out.push_back({mid.right, mid.top, r.right, mid.bottom});
}

// Joins two rectangles that share a whole edge; false when they do not.
bool try_merge(RECT& a, const RECT& b) {
    // With equal top and bottom and touching sides the union is itself a rectangle: {0,0,5,10} and
    // {5,0,9,10} become {0,0,9,10}.
    if (a.top == b.top && a.bottom == b.bottom && (a.right == b.left || b.right == a.left)) {
        a.left = std::min(a.left, b.left);
        a.right = std::max(a.right, b.right);
        return true;
    }
    if (a.left == b.left && a.right == b.right && (a.bottom == b.top || b.bottom == a.top)) {
        a.top = std::min(a.top, b.top);
        a.bottom = std::max(a.bottom, b.bottom);
        return true;
    }
    return false;
}

// Keeps the rectangle list short after splits: repeated edits of a dirty or clip
// region would otherwise fragment it without bound.
void coalesce(std::vector<RECT>& rects) {
    bool merged = true;
    while (merged) {
        merged = false;
        // A merge ends both loops and restarts the scan, because the grown rectangle may now fit
        // one that was passed over before. Every merge shortens the list, so the outer loop ends.
        for (size_t i = 0; i < rects.size() && !merged; ++i) {
            for (size_t j = i + 1; j < rects.size(); ++j) {
                if (try_merge(rects[i], rects[j])) {
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
            }
        }
    }
}

}  // namespace

Region::Region(const RECT& rect) {
    if (!is_empty(rect)) rects_.push_back(rect);
}

RECT Region::bounds() const {
    if (rects_.empty()) return {0, 0, 0, 0};
    // Starts from a real rectangle; starting from zeros would pull the origin into the bounds.
    RECT b = rects_.front();
    for (const RECT& r : rects_) {
        b.left = std::min(b.left, r.left);
        b.top = std::min(b.top, r.top);
        b.right = std::max(b.right, r.right);
        b.bottom = std::max(b.bottom, r.bottom);
    }
    return b;
}

bool Region::contains(int x, int y) const {
    return std::any_of(rects_.begin(), rects_.end(),
                       [&](const RECT& r) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; });
}

bool Region::intersects(const RECT& rect) const {
    return std::any_of(rects_.begin(), rects_.end(), [&](const RECT& r) { return overlaps(r, rect); });
}

void Region::add(const RECT& rect) {
    if (is_empty(rect)) return;
    std::vector<RECT> pieces{rect};
    // Cuts the new rectangle by each existing one in turn, leaving the parts not yet covered.
    // Inserting it whole would break the disjointness that rects_ promises.
    for (const RECT& existing : rects_) {
        std::vector<RECT> rest;
        for (const RECT& p : pieces) push_difference(rest, p, existing);
        pieces.swap(rest);
        if (pieces.empty()) return;
    }
    rects_.insert(rects_.end(), pieces.begin(), pieces.end());
    coalesce(rects_);
}

void Region::add(const Region& other) {
    for (const RECT& r : other.rects_) add(r);
}

void Region::subtract(const RECT& rect) {
    if (is_empty(rect) || !intersects(rect)) return;
    std::vector<RECT> rest;
    for (const RECT& r : rects_) push_difference(rest, r, rect);
    rects_.swap(rest);
    coalesce(rects_);
}

void Region::subtract(const Region& other) {
    for (const RECT& r : other.rects_) subtract(r);
}

void Region::intersect(const RECT& rect) {
    std::vector<RECT> kept;
    for (const RECT& r : rects_) {
        const RECT i = intersection(r, rect);
        if (!is_empty(i)) kept.push_back(i);
    }
    // Clipping to one rectangle cannot raise the count, so nothing is coalesced here.
    rects_.swap(kept);
}

void Region::intersect(const Region& other) {
    // Pairwise intersections of two disjoint sets are themselves disjoint.
    std::vector<RECT> kept;
    for (const RECT& a : rects_) {
        for (const RECT& b : other.rects_) {
            const RECT i = intersection(a, b);
            if (!is_empty(i)) kept.push_back(i);
        }
    }
    // Replaced after both loops, which still read the old list.
    rects_.swap(kept);
    coalesce(rects_);
}

void Region::offset(int dx, int dy) {
    for (RECT& r : rects_) {
        r.left += dx;
        r.right += dx;
        r.top += dy;
        r.bottom += dy;
    }
}

}  // namespace platform::gdi
