/*
 * Builds the brushes; a pattern brush copies its 64 samples out of the bitmap, so it keeps no
 * reference to it.
 */
#include "platform/gdi/brush.h"

#include "platform/gdi/bitmap.h"

namespace platform::gdi {

Brush Brush::solid(COLORREF colour) { return Brush(LOGBRUSH{BS_SOLID, colour, 0}); }

Brush Brush::null() { return Brush(LOGBRUSH{BS_NULL, 0, 0}); }

Brush Brush::pattern(Bitmap& bitmap) {
    Brush brush(LOGBRUSH{BS_PATTERN, 0, 0});
    brush.pattern_mono_ = bitmap.bits() == 1;
    const PixelView view = bitmap.view();
    brush.pattern_.resize(64);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // The modulo tiles a smaller bitmap: at width 4, x = 5 reads column 1.
            const uint32_t sample = view.row(y % view.height)[x % view.width];
            brush.pattern_[y * 8 + x] = brush.pattern_mono_ ? sample : PixelFormat::rgb_of_sample(view, sample);
        }
    }
    return brush;
}

}  // namespace platform::gdi
