/*
 * Enlarges part of a frame by writing each source row once, widened, and copying that row
 * downwards; clip_to cuts an area so that it fits.
 */
#include "platform/hosts/sdl/pixel_scaler.h"

#include <algorithm>
#include <cstring>

namespace platform::host::sdl {

namespace {

// The pitch counts bytes and may include padding, so the step is made on a byte pointer.
uint32_t* target_row(uint32_t* target, int target_pitch, int row) {
    return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(target) + static_cast<size_t>(row) * target_pitch);
}

}  // namespace

void copy_scaled(const Image& frame, const Rect& area, int scale, uint32_t* target, int target_pitch) {
    for (int y = area.y; y < area.y + area.height; ++y) {
        const uint32_t* source = &frame.pixels[static_cast<size_t>(y) * frame.width + area.x];
        // Target coordinates are the frame's times scale. At scale 2, the pixel at x 3, y 5 fills
        // columns 6 and 7 of rows 10 and 11.
        uint32_t* first = target_row(target, target_pitch, y * scale) + area.x * scale;
        // At scale 1 a row is copied whole: what every present of a tick does.
        if (scale == 1) {
            std::memcpy(first, source, static_cast<size_t>(area.width) * sizeof(uint32_t));
            continue;
        }
        for (int x = 0; x < area.width; ++x) {
            std::fill_n(first + x * scale, scale, source[x]);
        }
        // The other rows of the square repeat the first one.
        for (int copy = 1; copy < scale; ++copy) {
            uint32_t* row = target_row(target, target_pitch, y * scale + copy) + area.x * scale;
            std::memcpy(row, first, static_cast<size_t>(area.width) * scale * sizeof(uint32_t));
        }
    }
}

Rect clip_to(const Rect& area, int width, int height) {
    int left = std::max(area.x, 0);
    int top = std::max(area.y, 0);
    int right = std::min(area.x + area.width, width);
    int bottom = std::min(area.y + area.height, height);
    // The area {-5, 10, 20, 10} cut to 100 x 15 gives {0, 10, 15, 5}. One wholly to the right, at
    // x 120, would get a negative width, which becomes 0; its x stays 120, so emptiness shows in
    // the size alone.
    return Rect{left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

}  // namespace platform::host::sdl
