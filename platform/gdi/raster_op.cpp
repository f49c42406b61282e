/*
 * Evaluates three-input raster operations, where bit (P << 2 | S << 1 | D) of the index is the
 * result for those input bits. span returns a loop compiled for one index, from a table of 256
 * template instances, while apply evaluates a single sample from an index known only at run time.
 * from_rop2 turns a pen mix mode into the same kind of index.
 */
#include "platform/gdi/raster_op.h"

#include <array>
#include <cstddef>
#include <utility>

namespace platform::gdi {

namespace {

constexpr uint32_t select(uint32_t c, uint32_t a, uint32_t b) { return (c & a) | (~c & b); }

// The operation split on each input in turn (Shannon expansion): with a constant
// index every select on a constant folds away, so each span is a few bit operations.
template <unsigned Bits2>
constexpr uint32_t by_dest(uint32_t d) {
    if constexpr (Bits2 == 0)
        return 0;
    else if constexpr (Bits2 == 1)
        return ~d;
    else if constexpr (Bits2 == 2)
        return d;
    else
        return ~0u;
}

// The upper two bits hold the case S = 1 and the lower two S = 0; when they agree, the source
// drops out.
template <unsigned Bits4>
constexpr uint32_t by_source(uint32_t s, uint32_t d) {
    if constexpr ((Bits4 >> 2) == (Bits4 & 3))
        return by_dest<Bits4 & 3>(d);
    else
        return select(s, by_dest<(Bits4 >> 2)>(d), by_dest<(Bits4 & 3)>(d));
}

// For 0x5A the upper half 5 means ~d and the lower half 10 means d, so the result is P xor D.
template <unsigned Index>
constexpr uint32_t evaluate(uint32_t p, uint32_t s, uint32_t d) {
    if constexpr ((Index >> 4) == (Index & 15))
        return by_source<Index & 15>(s, d);
    else
        return select(p, by_source<(Index >> 4)>(s, d), by_source<(Index & 15)>(s, d));
}

template <unsigned Index>
void run_span(uint32_t* dst, const uint32_t* src, const uint32_t* pat, int n, uint32_t mask) {
    // Compares the results for S = 1 with those for S = 0. If they all agree, src is never read:
    // 0xF0 needs pat but not src.
    constexpr bool reads_s = ((Index >> 2) ^ Index) & 0x33;
    constexpr bool reads_p = ((Index >> 4) ^ Index) & 0x0F;
    for (int i = 0; i < n; ++i) {
        const uint32_t s = reads_s ? src[i] : 0;
        const uint32_t p = reads_p ? pat[i] : 0;
        // Inversion sets bits above the sample's width, and the mask clears them again.
        dst[i] = evaluate<Index>(p, s, dst[i]) & mask;
    }
}

template <size_t... I>
constexpr std::array<RasterOp::Span, 256> make_table(std::index_sequence<I...>) {
    return {&run_span<I>...};
}

constexpr std::array<RasterOp::Span, 256> kSpans = make_table(std::make_index_sequence<256>{});

}  // namespace

RasterOp::Span RasterOp::span(uint8_t index) { return kSpans[index]; }

uint32_t RasterOp::apply(uint8_t index, uint32_t p, uint32_t s, uint32_t d) {
    uint32_t result = 0;
    for (unsigned bit = 0; bit < 8; ++bit) {
        if (!((index >> bit) & 1)) continue;
        // Adds the one combination of inputs that this index bit stands for.
        result |= ((bit & 4) ? p : ~p) & ((bit & 2) ? s : ~s) & ((bit & 1) ? d : ~d);
    }
    return result;
}

uint8_t RasterOp::from_rop2(int rop2) {
    // Mode 13 gives table 12, set where P is 1, and so index 0xF0. The source bit is ignored, so
    // each entry fills two index bits.
    const unsigned table = static_cast<unsigned>(rop2 - 1) & 15;  // indexed by (P << 1) | D
    uint8_t index = 0;
    for (unsigned bit = 0; bit < 8; ++bit) {
        const unsigned pd = ((bit >> 2) << 1) | (bit & 1);
        if ((table >> pd) & 1) index |= static_cast<uint8_t>(1u << bit);
    }
    return index;
}

}  // namespace platform::gdi
