// A brush or pen resolved for one drawing target: the samples, in the target's
// format, that the pattern input of a raster operation takes at each pixel.
// Patterns repeat every 8 pixels from the target's top left corner.
#pragma once

#include <array>
#include <cstdint>

#include "platform/gdi/pixel_format.h"
#include "platform/types.h"

namespace platform::gdi {

class Brush;
class DeviceContext;

class Pattern {
public:
    static Pattern of_brush(const Brush& brush, const DeviceContext& dc, const PixelView& view);
    static Pattern of_colour(COLORREF colour, const PixelView& view);

    uint32_t at(int x, int y) const { return cells_[(y & 7) * 8 + (x & 7)]; }
    void fill_row(uint32_t* out, int x, int y, int n) const;

private:
    std::array<uint32_t, 64> cells_{};
};

}  // namespace platform::gdi
