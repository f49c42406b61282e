// Ternary raster operations computed from the operation index alone: bit
// ((P << 2) | (S << 1) | D) of the index is the result for pattern, source and
// destination bits P, S, D, applied to every colour bit at once. Binary mixes of
// pens (R2_*) are the same operations with the source left out.
//
// This module knows nothing of formats or clipping: callers hand it spans already
// converted to the destination's pixel format.
#pragma once

#include <cstdint>

namespace platform::gdi {

class RasterOp {
public:
    // Runs operation `index` over n pixels: dst[i] = op(pat[i], src[i], dst[i]) & mask.
    // src or pat may be null when the operation does not read them.
    using Span = void (*)(uint32_t* dst, const uint32_t* src, const uint32_t* pat, int n, uint32_t mask);

    static uint8_t index_of(uint32_t code) { return static_cast<uint8_t>(code >> 16); }
    static Span span(uint8_t index);
    static uint32_t apply(uint8_t index, uint32_t p, uint32_t s, uint32_t d);
    static bool uses_source(uint8_t index) { return ((index >> 2) ^ index) & 0x33; }
    static bool uses_pattern(uint8_t index) { return ((index >> 4) ^ index) & 0x0F; }
    // The ternary index of a binary mix (R2_BLACK = 1 ... R2_WHITE = 16) with the pen as pattern.
    static uint8_t from_rop2(int rop2);
};

}  // namespace platform::gdi
