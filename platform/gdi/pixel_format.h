// Pixel formats of drawing targets and the conversions between them. A target
// holds one 32-bit sample per pixel: 0 or 1 for monochrome, a palette index for
// 16 colours, 0x00RRGGBB for true colour. Raster operations work on samples, so
// every colour is converted to the destination's samples before a blit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/types.h"

namespace platform::gdi {

using Palette = std::array<uint32_t, 16>;  // 0x00RRGGBB

// The standard 16-colour palette of the platform's 4-bit bitmaps.
const Palette& standard_palette();

struct PixelView {
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;  // samples per row
    int bits = 32;   // 1, 4 or 32
    const Palette* palette = nullptr;

    uint32_t* row(int y) const { return pixels + static_cast<ptrdiff_t>(y) * stride; }
    uint32_t mask() const { return bits == 1 ? 1u : bits == 4 ? 0xFu : 0x00FFFFFFu; }
};

class PixelFormat {
public:
    static uint32_t rgb_of(COLORREF colour);
    static COLORREF colorref_of(uint32_t rgb);
    // The nearest sample of the view's format: monochrome takes white for light colours.
    static uint32_t sample_of(const PixelView& view, uint32_t rgb);
    static uint32_t rgb_of_sample(const PixelView& view, uint32_t sample);
    static int nearest_index(const Palette& palette, uint32_t rgb);
};

}  // namespace platform::gdi
