/*
 * Resolves a colour or brush into an 8 by 8 tile of samples in the target's format. The tile
 * captures the view's format and the context's text and background colours, so it has to be made
 * again when those change.
 */
#include "platform/gdi/pattern.h"

#include "platform/gdi/brush.h"
#include "platform/gdi/device_context.h"

namespace platform::gdi {

Pattern Pattern::of_colour(COLORREF colour, const PixelView& view) {
    Pattern p;
    p.cells_.fill(PixelFormat::sample_of(view, PixelFormat::rgb_of(colour)));
    return p;
}

Pattern Pattern::of_brush(const Brush& brush, const DeviceContext& dc, const PixelView& view) {
    if (brush.is_null()) return Pattern{};
    if (!brush.is_pattern()) return of_colour(brush.logical().lbColor, view);
    // A monochrome pattern paints its 0 bits in the text colour and its 1 bits in
    // the background colour, as a monochrome source does.
    const uint32_t zero = PixelFormat::sample_of(view, PixelFormat::rgb_of(dc.text_colour()));
    const uint32_t one = PixelFormat::sample_of(view, PixelFormat::rgb_of(dc.bk_colour()));
    Pattern p;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const uint32_t cell = brush.pattern_rgb(x, y);
            uint32_t sample = PixelFormat::sample_of(view, cell);
            // On a monochrome target the pattern's cell is the sample itself, and the text and
            // background colours play no part.
            if (brush.pattern_is_mono()) sample = view.bits == 1 ? cell : (cell ? one : zero);
            p.cells_[y * 8 + x] = sample;
        }
    }
    return p;
}

void Pattern::fill_row(uint32_t* out, int x, int y, int n) const {
    const uint32_t* row = &cells_[(y & 7) * 8];
    // Masking after the addition wraps the tile and also handles negative positions: -1 & 7 is 7.
    for (int i = 0; i < n; ++i) out[i] = row[(x + i) & 7];
}

}  // namespace platform::gdi
