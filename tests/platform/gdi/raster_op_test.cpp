/*
 * Checks ternary raster operations exhaustively: for each of the 256 indexes, the function that
 * span returns is compared with the truth table the index itself encodes. One test feeds it the
 * eight input combinations as single bits, another a full 24-bit colour checked against the slow
 * model in reference. The last two tests cover how ROP codes and pen mixes turn into an index.
 */
#include "platform/gdi/raster_op.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/gdi.h"

using platform::gdi::RasterOp;

namespace {

// The defining rule, bit by bit: the result is bit (P<<2 | S<<1 | D) of the index.
uint32_t reference(uint8_t index, uint32_t p, uint32_t s, uint32_t d, int bits) {
    uint32_t out = 0;
    for (int b = 0; b < bits; ++b) {
        // With P=1, S=0 and D=1 the selector is 5, so the result is bit 5 of the index: 1 for
        // 0xF0, 0 for 0x5A.
        const unsigned sel = (((p >> b) & 1) << 2) | (((s >> b) & 1) << 1) | ((d >> b) & 1);
        out |= ((index >> sel) & 1u) << b;
    }
    return out;
}

TEST(RasterOp, EverySpanFollowsTheIndexOverAllInputCombinations) {
    uint32_t p[8], s[8];
    for (unsigned i = 0; i < 8; ++i) {
        // Pixel i carries the three bits of i as P, S and D, so its result must be bit i of the
        // index.
        p[i] = (i >> 2) & 1;
        s[i] = (i >> 1) & 1;
    }
    for (int index = 0; index < 256; ++index) {
        uint32_t d[8];
        // The span overwrites d, so the destination bits are set afresh for each index.
        for (unsigned i = 0; i < 8; ++i) d[i] = i & 1;
        RasterOp::span(static_cast<uint8_t>(index))(d, s, p, 8, 1);
        for (unsigned i = 0; i < 8; ++i) {
            ASSERT_EQ(d[i], (static_cast<unsigned>(index) >> i) & 1u) << "rop " << index << " combination " << i;
            ASSERT_EQ(RasterOp::apply(static_cast<uint8_t>(index), p[i], s[i], i & 1) & 1u, d[i]);
        }
    }
}

TEST(RasterOp, ColourSpansWorkOnEveryColourBitAndKeepTheMask) {
    const uint32_t p = 0x00F0CC3A, s = 0x00AA5599, d0 = 0x00127FE4;
    for (int index = 0; index < 256; ++index) {
        uint32_t d = d0;
        RasterOp::span(static_cast<uint8_t>(index))(&d, &s, &p, 1, 0x00FFFFFF);
        // The model stops at 24 bits, so equality also requires a zero top byte, even for index
        // 0xFF.
        ASSERT_EQ(d, reference(static_cast<uint8_t>(index), p, s, d0, 24)) << "rop " << index;
    }
}

TEST(RasterOp, KnowsWhichInputsAnOperationReads) {
    struct Case {
        uint32_t code;
        bool source;
        bool pattern;
    } cases[] = {{SRCCOPY, true, false},    {PATCOPY, false, true},   {DSTINVERT, false, false},
                 {BLACKNESS, false, false}, {0x00E20746, true, true}, {PATINVERT, false, true},
                 {MERGECOPY, true, true}};
    for (const Case& c : cases) {
        const uint8_t index = RasterOp::index_of(c.code);
        EXPECT_EQ(RasterOp::uses_source(index), c.source) << std::hex << c.code;
        EXPECT_EQ(RasterOp::uses_pattern(index), c.pattern) << std::hex << c.code;
    }
}

TEST(RasterOp, PenMixesBecomeTernaryOperations) {
    struct Case {
        int rop2;
        uint8_t index;
    } cases[] = {{R2_COPYPEN, 0xF0}, {R2_NOT, 0x55}, {R2_XORPEN, 0x5A}, {R2_BLACK, 0x00}, {R2_WHITE, 0xFF}};
    // The pen takes the place of P and S is ignored, so both S halves agree: 0x5A is P xor D
    // whatever S holds.
    for (const Case& c : cases) EXPECT_EQ(RasterOp::from_rop2(c.rop2), c.index) << c.rop2;
}

}  // namespace
