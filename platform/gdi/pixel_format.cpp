/*
 * Converts between COLORREF, which has red in its low byte, RGB words with red on top, and the
 * samples a target stores. Colours go in through rgb_of and sample_of and come back through
 * rgb_of_sample and colorref_of, losing detail on 1-bit and 4-bit targets.
 */
#include "platform/gdi/pixel_format.h"

#include <climits>

namespace platform::gdi {

const Palette& standard_palette() {
    // The position in this list is the sample stored in 4-bit pixels, so the order must not
    // change.
    static const Palette palette = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                                    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    return palette;
}

uint32_t PixelFormat::rgb_of(COLORREF colour) {
    return (static_cast<uint32_t>(GetRValue(colour)) << 16) | (static_cast<uint32_t>(GetGValue(colour)) << 8) |
           GetBValue(colour);
}

COLORREF PixelFormat::colorref_of(uint32_t rgb) {
    return RGB(static_cast<BYTE>(rgb >> 16), static_cast<BYTE>(rgb >> 8), static_cast<BYTE>(rgb));
}

uint32_t PixelFormat::sample_of(const PixelView& view, uint32_t rgb) {
    if (view.bits == 1) {
        const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
        // The weights add up to 100, so the limit is a brightness of 128: grey 128 gives 1, pure
        // red gives 7650 and so 0.
        return (r * 30 + g * 59 + b * 11) >= 128 * 100 ? 1u : 0u;
    }
    if (view.bits == 4) return static_cast<uint32_t>(nearest_index(*view.palette, rgb));
    return rgb & 0x00FFFFFF;
}

uint32_t PixelFormat::rgb_of_sample(const PixelView& view, uint32_t sample) {
    if (view.bits == 1) return sample ? 0xFFFFFFu : 0u;
    if (view.bits == 4) return (*view.palette)[sample & 0xF];
    return sample & 0x00FFFFFF;
}

int PixelFormat::nearest_index(const Palette& palette, uint32_t rgb) {
    int best = 0;
    long best_distance = LONG_MAX;
    for (int i = 0; i < 16; ++i) {
        const long dr = static_cast<long>((rgb >> 16) & 0xFF) - ((palette[i] >> 16) & 0xFF);
        const long dg = static_cast<long>((rgb >> 8) & 0xFF) - ((palette[i] >> 8) & 0xFF);
        const long db = static_cast<long>(rgb & 0xFF) - (palette[i] & 0xFF);
        const long distance = dr * dr + dg * dg + db * db;
        // The strict comparison gives a tie to the lower index.
        if (distance < best_distance) {
            best_distance = distance;
            best = i;
        }
    }
    return best;
}

}  // namespace platform::gdi
