/*
 * Tests rectangle regions against a brute-force model, a set of pixel coordinates. The table cases
 * run one operation on a Region and apply the matching boolean rule to each pixel of a small grid,
 * and expect_matches then compares the two. The other tests combine two regions, move one, and
 * check that repeated adds merge back into a single rectangle.
 */
#include "platform/gdi/region.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

using platform::gdi::Region;

namespace {

using PixelSet = std::set<std::pair<int, int>>;

// Right and bottom are exclusive: {8, 4, 10, 6} gives 2 x 2 = 4 pixels, and a rectangle with equal
// edges gives none.
PixelSet pixels_of(const RECT& r) {
    PixelSet s;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) s.insert({x, y});
    return s;
}

// Checks a region against a plain pixel set: same membership, and its rectangles
// are disjoint (their areas add up to the number of pixels).
void expect_matches(const Region& region, const PixelSet& expected, const char* what) {
    // The area alone proves little, since an overlap could make up for a gap of the same size; the
    // membership check further down catches that gap.
    long area = 0;
    for (const RECT& r : region.rects()) {
        EXPECT_LT(r.left, r.right) << what;
        EXPECT_LT(r.top, r.bottom) << what;
        area += static_cast<long>(r.right - r.left) * (r.bottom - r.top);
    }
    EXPECT_EQ(area, static_cast<long>(expected.size())) << what << ": rectangles overlap or miss";
    // Membership is compared only for coordinates -2 to 13, so the rectangles of a new case have
    // to stay inside that grid.
    for (int y = -2; y < 14; ++y)
        for (int x = -2; x < 14; ++x)
            ASSERT_EQ(region.contains(x, y), expected.count({x, y}) == 1) << what << " at " << x << "," << y;
}

TEST(Region, SetOperationsMatchPixelSets) {
    struct Case {
        const char* name;
        RECT a, b;
        std::function<void(Region&, const RECT&)> op;
        // Takes whether a pixel lies in a and whether it lies in b, and says whether it belongs to
        // the result. It has to describe the same operation as op.
        std::function<bool(bool, bool)> rule;
    };
    const std::vector<Case> cases = {
        {"add overlapping",
         {0, 0, 6, 6},
         {3, 3, 10, 9},
         [](Region& r, const RECT& b) { r.add(b); },
         [](bool a, bool b) { return a || b; }},
        {"add inside",
         {0, 0, 8, 8},
         {2, 2, 4, 4},
         [](Region& r, const RECT& b) { r.add(b); },
         [](bool a, bool b) { return a || b; }},
        {"subtract a hole",
         {0, 0, 10, 10},
         {3, 4, 6, 7},
         [](Region& r, const RECT& b) { r.subtract(b); },
         [](bool a, bool b) { return a && !b; }},
        {"subtract a corner",
         {0, 0, 6, 6},
         {4, -1, 9, 2},
         [](Region& r, const RECT& b) { r.subtract(b); },
         [](bool a, bool b) { return a && !b; }},
        {"intersect",
         {0, 0, 6, 6},
         {3, 2, 10, 4},
         [](Region& r, const RECT& b) { r.intersect(b); },
         [](bool a, bool b) { return a && b; }},
        {"intersect disjoint",
         {0, 0, 3, 3},
         {5, 5, 8, 8},
         [](Region& r, const RECT& b) { r.intersect(b); },
         [](bool a, bool b) { return a && b; }},
    };
    for (const Case& c : cases) {
        Region region(c.a);
        // op changes the region in place, while the expected set is built from the untouched
        // rectangles. For the hole case that set has 100 - 9 = 91 pixels.
        c.op(region, c.b);
        PixelSet expected;
        const PixelSet a = pixels_of(c.a), b = pixels_of(c.b);
        for (int y = -2; y < 14; ++y)
            for (int x = -2; x < 14; ++x)
                if (c.rule(a.count({x, y}) == 1, b.count({x, y}) == 1)) expected.insert({x, y});
        expect_matches(region, expected, c.name);
    }
}

TEST(Region, RegionWithRegionAndBoundsAndOffset) {
    Region ring(RECT{0, 0, 10, 10});
    ring.subtract(RECT{2, 2, 8, 8});
    Region band(RECT{-1, 4, 12, 6});
    Region both = ring;
    // The band covers rows 4 and 5 and crosses the hole in columns 2 to 7, so only columns 0-1 and
    // 8-9 survive, 8 pixels in all.
    both.intersect(band);
    PixelSet expected = pixels_of({0, 4, 2, 6});
    for (const auto& p : pixels_of({8, 4, 10, 6})) expected.insert(p);
    expect_matches(both, expected, "ring and band");

    Region joined = ring;
    // Adding the band fills the hole in rows 4 and 5, so (5,5) is now inside, while (5,3) is still
    // in the open part above it.
    joined.add(band);
    EXPECT_EQ(joined.bounds().left, -1);
    EXPECT_EQ(joined.bounds().right, 12);
    EXPECT_TRUE(joined.contains(5, 5));
    EXPECT_FALSE(joined.contains(5, 3));

    // The pixel at (0,4) moves to (3,5), and nothing is left further left than column 3.
    both.offset(3, 1);
    EXPECT_TRUE(both.contains(3, 5));
    EXPECT_FALSE(both.contains(0, 4));
    EXPECT_TRUE(Region(RECT{4, 4, 4, 9}).empty());
}

TEST(Region, RepeatedAddsOfTheSameAreaStayCompact) {
    Region region;
    for (int i = 0; i < 50; ++i) region.add(RECT{0, 0, 16, 16});
    // Sixteen columns, each one pixel wide, extend the square downwards. Only merging both
    // sideways and vertically turns them and the square into the single rectangle 0,0,16,20.
    for (int x = 0; x < 16; ++x) region.add(RECT{x, 16, x + 1, 20});
    EXPECT_EQ(region.rects().size(), 1u);
    EXPECT_EQ(region.bounds().bottom, 20);
}

}  // namespace
