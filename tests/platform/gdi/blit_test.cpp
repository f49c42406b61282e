/*
 * Checks the GDI drawing calls pixel by pixel: small memory bitmaps are filled, one blit is made,
 * and the result is read back with GetPixel. The raster operation tests run every entry of one
 * table and work out the expected value from the operation code itself, so a new entry needs no
 * hand-written result. The other tests cover conversion between depths, stretching, drawing with a
 * key colour and pattern fills. Brushes are selected only around the drawing and put back before
 * the brush or its context goes away, since GDI objects must not be deleted while selected.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gdi_fixture.h"
#include "platform/gdi.h"
#include "platform/gdi/surface.h"
#include "tests/support/transparent_draw.h"

using gdi_test::bit_colour;
using gdi_test::MemoryTarget;

namespace {

// The name only labels failure messages; the expected results come from the code.
struct NamedRop {
    const char* name;
    DWORD code;
};

// The table mixes operations that ignore some operands with ones that combine several. DSPDxax has
// index 0xE2, which gives the pattern where the source bit is 1 and keeps the destination where it
// is 0.
const NamedRop kRops[] = {{"SRCCOPY", SRCCOPY},       {"SRCAND", SRCAND},       {"SRCPAINT", SRCPAINT},
                          {"SRCINVERT", SRCINVERT},   {"DSTINVERT", DSTINVERT}, {"PATCOPY", PATCOPY},
                          {"DSPDxax", 0x00E20746},    {"SRCERASE", SRCERASE},   {"NOTSRCCOPY", NOTSRCCOPY},
                          {"MERGEPAINT", MERGEPAINT}, {"PATPAINT", PATPAINT},   {"BLACKNESS", BLACKNESS}};

// Computes a raster operation independently of the blitter. Bits 16 to 23 of the code are a truth
// table, and the pattern, source and destination bits form the position to look up in it. SRCCOPY
// has 0xCC there, with bits 2, 3, 6 and 7 set, which are exactly the positions whose source bit is
// 1. The top byte of the result stays zero, as in the colours GetPixel returns.
COLORREF formula(DWORD code, COLORREF p, COLORREF s, COLORREF d) {
    const unsigned index = (code >> 16) & 0xFF;
    COLORREF out = 0;
    for (int b = 0; b < 24; ++b) {
        const unsigned sel = (((p >> b) & 1) << 2) | (((s >> b) & 1) << 1) | ((d >> b) & 1);
        out |= static_cast<COLORREF>((index >> sel) & 1u) << b;
    }
    return out;
}

// Monochrome: pixel x of an 8-pixel row holds P = bit 2, S = bit 1, D = bit 0 of x,
// so one blit covers every combination; the pattern comes from an 8x8 brush.
TEST(BitBlt, MonochromeOperationsCoverEveryCombination) {
    // Bitmap rows are padded to 16 bits, hence a zero after each 0x0F. The leftmost pixel is the
    // highest bit, so 0x0F sets pixels 4 to 7, the ones whose x has bit 2 set.
    const BYTE pattern_rows[16] = {0x0F, 0, 0x0F, 0, 0x0F, 0, 0x0F, 0, 0x0F, 0, 0x0F, 0, 0x0F, 0, 0x0F, 0};
    const HBITMAP pattern_bits = CreateBitmap(8, 8, 1, 1, pattern_rows);
    const HBRUSH brush = CreatePatternBrush(pattern_bits);
    for (const NamedRop& rop : kRops) {
        MemoryTarget dst(8, 1, 1), src(8, 1, 1);
        // 0x33 sets pixels 2, 3, 6 and 7 (bit 1 of x), and 0x55 sets the odd pixels (bit 0 of x).
        const BYTE s_row[2] = {0x33, 0}, d_row[2] = {0x55, 0};
        SetBitmapBits(src.bitmap, 2, s_row);
        SetBitmapBits(dst.bitmap, 2, d_row);
        const HGDIOBJ old = SelectObject(dst.dc, brush);
        ASSERT_TRUE(BitBlt(dst.dc, 0, 0, 8, 1, src.dc, 0, 0, rop.code));
        SelectObject(dst.dc, old);
        for (int x = 0; x < 8; ++x) {
            // Pixel x holds the operands that select entry x of the truth table, so the expected
            // row is the index byte read from bit 0 upwards. For SRCAND, index 0x88, only pixels 3
            // and 7 are white.
            const int expected = ((rop.code >> 16) >> x) & 1;
            EXPECT_EQ(GetPixel(dst.dc, x, 0), bit_colour(expected)) << rop.name << " at " << x;
        }
    }
    DeleteObject(brush);
    DeleteObject(pattern_bits);
}

TEST(BitBlt, ColourOperationsWorkOnEveryColourBit) {
    // The channels differ from one another, so a swapped or skipped channel shows up. With SRCAND
    // the red channel becomes 0xAA & 0x12 = 0x02.
    const COLORREF p = RGB(0xF0, 0x3C, 0x99), s = RGB(0xAA, 0x55, 0x0F), d = RGB(0x12, 0xE4, 0x7F);
    const HBRUSH brush = CreateSolidBrush(p);
    for (const NamedRop& rop : kRops) {
        MemoryTarget dst(3, 2, 32), src(3, 2, 32);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) {
                SetPixel(src.dc, x, y, s);
                SetPixel(dst.dc, x, y, d);
            }
        const HGDIOBJ old = SelectObject(dst.dc, brush);
        // The blit starts at x = 1, so column 0 must keep its old colour. The source is one flat
        // colour, which means this test says nothing about source offsets.
        ASSERT_TRUE(BitBlt(dst.dc, 1, 0, 2, 2, src.dc, 0, 0, rop.code));
        SelectObject(dst.dc, old);
        EXPECT_EQ(GetPixel(dst.dc, 0, 0), d) << rop.name << ": outside the blit";
        EXPECT_EQ(GetPixel(dst.dc, 1, 1), formula(rop.code, p, s, d)) << rop.name;
        EXPECT_EQ(GetPixel(dst.dc, 2, 0), formula(rop.code, p, s, d)) << rop.name;
    }
    DeleteObject(brush);
}

TEST(BitBlt, ColourToMonochromeMakesTheSourceBackgroundWhite) {
    MemoryTarget colour(3, 1, 32), mono(3, 1, 1);
    SetPixel(colour.dc, 0, 0, RGB(0, 0, 255));
    SetPixel(colour.dc, 1, 0, RGB(255, 255, 255));
    SetPixel(colour.dc, 2, 0, RGB(0, 0, 254));
    // The background colour that counts is that of the source context. Pixels equal to it turn
    // white and others black, even 254 against 255, so the match is exact and not by brightness.
    SetBkColor(colour.dc, RGB(0, 0, 255));
    BitBlt(mono.dc, 0, 0, 3, 1, colour.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(mono.dc, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(mono.dc, 1, 0), RGB(0, 0, 0)) << "white is not the background here";
    EXPECT_EQ(GetPixel(mono.dc, 2, 0), RGB(0, 0, 0));
}

TEST(BitBlt, MonochromeToColourUsesTheDestinationsColours) {
    MemoryTarget mono(2, 1, 1), colour(2, 1, 32);
    const BYTE row[2] = {0x80, 0};  // white, black
    SetBitmapBits(mono.bitmap, 2, row);
    // Here the destination context decides: 1 bits take its background colour and 0 bits its text
    // colour. Neither is black or white, so a plain copy of the bits would fail.
    SetBkColor(colour.dc, RGB(10, 20, 30));
    SetTextColor(colour.dc, RGB(200, 100, 50));
    BitBlt(colour.dc, 0, 0, 2, 1, mono.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(colour.dc, 0, 0), RGB(10, 20, 30));
    EXPECT_EQ(GetPixel(colour.dc, 1, 0), RGB(200, 100, 50));
}

TEST(BitBlt, SixteenColourSourceCopiesThroughItsPalette) {
    MemoryTarget four(4, 1, 4), colour(4, 1, 32);
    // Two pixels share a byte, the left one in the high half, giving indices 0, 12, 9 and 7 of the
    // standard sixteen colours.
    const BYTE row[2] = {0x0C, 0x97};  // black, blue, red, light grey
    SetBitmapBits(four.bitmap, 2, row);
    BitBlt(colour.dc, 0, 0, 4, 1, four.dc, 0, 0, SRCCOPY);
    const COLORREF expected[] = {RGB(0, 0, 0), RGB(0, 0, 255), RGB(255, 0, 0), RGB(192, 192, 192)};
    for (int x = 0; x < 4; ++x) EXPECT_EQ(GetPixel(colour.dc, x, 0), expected[x]) << x;
}

TEST(StretchBlt, DoublesEachPixel) {
    MemoryTarget src(2, 1, 32), dst(4, 2, 32);
    SetPixel(src.dc, 0, 0, RGB(1, 2, 3));
    SetPixel(src.dc, 1, 0, RGB(4, 5, 6));
    // Two pixels by one become four by two, so destination columns 0 and 1 come from source column
    // 0 and both rows are equal.
    StretchBlt(dst.dc, 0, 0, 4, 2, src.dc, 0, 0, 2, 1, SRCCOPY);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(GetPixel(dst.dc, x, y), x < 2 ? RGB(1, 2, 3) : RGB(4, 5, 6));
}

using sonatine_test::draw_transparent;

TEST(TransparentDraw, ReplacesExactlyTheKeyColourWithTheBrushColour) {
    const COLORREF key = RGB(0, 0, 255), background = RGB(0, 0, 128);
    // The key, yellow and dark red are all among the standard sixteen colours, so SetPixel stores
    // them exactly at 4 bits too and one expected list serves both depths.
    for (int bits : {32, 4}) {
        MemoryTarget picture(16, 16, bits);
        std::vector<COLORREF> expected;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                // Scatters keyed and plain pixels irregularly, so that a shifted or mirrored mask
                // is noticed: (0, 0) gives 0 and is keyed, (1, 0) gives 7 % 5 = 2 and is not.
                const bool keyed = (x * 7 + y * 3) % 5 < 2;
                const COLORREF c = keyed ? key : (x + y) % 2 ? RGB(255, 255, 0) : RGB(128, 0, 0);
                SetPixel(picture.dc, x, y, c);
                expected.push_back(keyed ? background : c);
            }
        SelectObject(picture.dc, picture.previous);  // the picture must be free to select elsewhere

        // The surface draws into this vector, so the vector must outlive the context; DeleteDC
        // comes before the end of the loop body. The picture at (2, 3) covers columns 2 to 17 and
        // rows 3 to 18, leaving a green border to check.
        std::vector<uint32_t> frame(20 * 20, 0x00FF00);
        const HDC window =
            platform::gdi::create_surface_dc({frame.data(), 20, 20}, 0, 0, platform::gdi::Region(RECT{0, 0, 20, 20}));
        // The window's background colour replaces the key. The text colour is set to an unusual
        // value only to see that drawing leaves it as it was.
        SetBkColor(window, background);
        SetTextColor(window, RGB(1, 2, 3));
        draw_transparent(window, 2, 3, picture.bitmap, key);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                ASSERT_EQ(GetPixel(window, x + 2, y + 3), expected[static_cast<size_t>(y * 16 + x)])
                    << bits << " bits at " << x << "," << y;
        EXPECT_EQ(GetPixel(window, 1, 3), RGB(0, 255, 0)) << "nothing drawn outside the picture";
        EXPECT_EQ(GetBkColor(window), background);
        EXPECT_EQ(GetTextColor(window), RGB(1, 2, 3));
        DeleteDC(window);
        // Restores the state the MemoryTarget destructor starts from: the bitmap selected, and
        // previous holding the one it displaced.
        picture.previous = SelectObject(picture.dc, picture.bitmap);
    }
}

TEST(PatBlt, FillsWithTheBrushAndRejectsSourceOperations) {
    MemoryTarget dst(4, 4, 32);
    const HBRUSH brush = CreateSolidBrush(RGB(9, 8, 7));
    const HGDIOBJ old = SelectObject(dst.dc, brush);
    EXPECT_TRUE(PatBlt(dst.dc, 1, 1, 2, 2, PATCOPY));
    // SRCCOPY needs a source, which PatBlt has not got. The refused call covers the whole bitmap,
    // so the black pixel at (3, 3) below shows both that it drew nothing and that the first fill
    // stopped after column and row 2.
    EXPECT_FALSE(PatBlt(dst.dc, 0, 0, 4, 4, SRCCOPY));
    EXPECT_EQ(GetPixel(dst.dc, 1, 1), RGB(9, 8, 7));
    EXPECT_EQ(GetPixel(dst.dc, 2, 2), RGB(9, 8, 7));
    EXPECT_EQ(GetPixel(dst.dc, 3, 3), RGB(0, 0, 0));
    SelectObject(dst.dc, old);
    DeleteObject(brush);
}

}  // namespace
