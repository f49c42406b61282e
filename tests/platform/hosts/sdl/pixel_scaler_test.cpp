// Scaled copies of frame rectangles: every target pixel of the area shows the
// logical pixel it stands for, and nothing outside the area is touched.
#include <gtest/gtest.h>

#include <vector>

#include "platform/hosts/sdl/pixel_scaler.h"

namespace platform::host::sdl {
namespace {

// Fills the target before each copy, so a pixel that still holds it was not written. It equals no
// pixel of the numbered frame.
constexpr uint32_t kUntouched = 0xDEADBEEF;

// Gives each pixel its own value, row by row: a 5 by 3 frame runs from 0x010077 to 0x0F0077, so a
// copy from the wrong column or row shows.
Image numbered_frame(int width, int height) {
    Image frame{width, height, {}};
    for (int i = 0; i < width * height; ++i) frame.pixels.push_back(0x010000u * (i + 1) + 0x77u);
    return frame;
}

TEST(PixelScaler, CopiesAreasAsSquaresOfPixels) {
    struct Case {
        int scale;
        Rect area;
    };
    const Case cases[] = {
        {1, {0, 0, 5, 3}}, {1, {1, 1, 3, 2}}, {2, {0, 0, 5, 3}},
        {2, {1, 1, 3, 2}}, {3, {4, 0, 1, 3}}, {3, {2, 2, 2, 1}},
    };
    Image frame = numbered_frame(5, 3);
    for (const Case& c : cases) {
        // Rows wider than the scaled frame, as a screen's rows often are.
        int width = frame.width * c.scale + 3;
        int height = frame.height * c.scale;
        std::vector<uint32_t> target(static_cast<size_t>(width) * height, kUntouched);
        // The last argument is the row length in bytes: at scale 2 a row is 5 * 2 + 3 = 13 pixels,
        // or 52 bytes.
        copy_scaled(frame, c.area, c.scale, target.data(), width * 4);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                int lx = x / c.scale, ly = y / c.scale;
                bool inside = x < frame.width * c.scale && lx >= c.area.x && lx < c.area.x + c.area.width &&
                              ly >= c.area.y && ly < c.area.y + c.area.height;
                // The frame is read only inside the area, since in the spare columns lx is past
                // the frame's last column.
                uint32_t want = inside ? frame.at(lx, ly) : kUntouched;
                ASSERT_EQ(target[static_cast<size_t>(y) * width + x], want)
                    << "scale " << c.scale << " at " << x << "," << y;
            }
        }
    }
}

TEST(PixelScaler, ClipsToBounds) {
    struct Case {
        Rect area, expected;
    };
    // Bounds are 10 by 6. The area {-2, -1, 4, 3} loses two columns and one row. One wholly
    // outside gets a size of 0, not a negative one: {0, -5, 3, 2} ends above row 0 and keeps
    // height 0.
    const Case cases[] = {
        {{1, 1, 2, 2}, {1, 1, 2, 2}},   {{-2, -1, 4, 3}, {0, 0, 2, 2}}, {{8, 5, 10, 10}, {8, 5, 2, 1}},
        {{10, 0, 3, 3}, {10, 0, 0, 3}}, {{0, -5, 3, 2}, {0, 0, 3, 0}},
    };
    for (const Case& c : cases) {
        Rect got = clip_to(c.area, 10, 6);
        EXPECT_EQ(got.x, c.expected.x);
        EXPECT_EQ(got.y, c.expected.y);
        EXPECT_EQ(got.width, c.expected.width) << c.area.x << "," << c.area.y;
        EXPECT_EQ(got.height, c.expected.height) << c.area.x << "," << c.area.y;
    }
}

}  // namespace
}  // namespace platform::host::sdl
