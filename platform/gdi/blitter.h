// Blits: every ternary raster operation between a source context, the selected
// brush and a destination context, with the format conversions between
// monochrome and colour, stretching by nearest pixel, clipping to the
// destination's clip and reporting the touched pixels as dirty. The drawing
// classes use its pattern fills and pixel plots as their only way to write.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/gdi/pattern.h"

namespace platform::gdi {

class Blitter {
public:
    // Copies src's (sx, sy, sw, sh) onto dst's `to` (logical coordinates of each),
    // stretching when the sizes differ. src may be null when the operation reads no source.
    static bool blit(DeviceContext& dst, const RECT& to, DeviceContext* src, int sx, int sy, int sw, int sh,
                     uint32_t rop);
    // Runs a pattern-only operation over device pixels (already in device coordinates).
    static void fill(DeviceContext& dst, const Region& device_area, uint8_t rop, const Pattern& pattern);
    // Applies an operation to single device pixels with a constant pattern sample.
    static void plot(DeviceContext& dst, const std::vector<POINT>& device_points, uint8_t rop, uint32_t sample);

private:
    static std::vector<uint32_t> read_source(const DeviceContext& dst, const PixelView& dst_view, DeviceContext& src,
                                             const RECT& to_device, int sx, int sy, int sw, int sh);
};

}  // namespace platform::gdi
