/*
 * Checks that .bmp data in memory becomes a GDI bitmap with the right depth and pixels, and that
 * other data is refused. A small writer builds the file byte by byte, the loader turns it into a
 * bitmap, and the pixels are read back through a memory device context.
 */
#include "platform/gdi/bitmap_loader.h"

#include <gtest/gtest.h>

#include <vector>

#include "gdi_fixture.h"
#include "platform/gdi.h"

using platform::gdi::BitmapLoader;

namespace {

// Values are stored low byte first, and put32 relies on the same order for its two halves.
void put16(std::vector<uint8_t>& v, unsigned x) { v.push_back(x & 0xFF), v.push_back((x >> 8) & 0xFF); }
void put32(std::vector<uint8_t>& v, unsigned x) { put16(v, x & 0xFFFF), put16(v, x >> 16); }

// A bottom-up .bmp of `bits` (1 or 4) per pixel with the given palette and one
// packed byte per row (padded to four).
std::vector<uint8_t> bmp_file(int width, const std::vector<uint32_t>& palette, int bits,
                              const std::vector<uint8_t>& rows_top_down) {
    // The pixels follow a 14-byte file header, a 40-byte info header and four bytes per palette
    // entry: 118 for sixteen colours.
    const unsigned offset = 14 + 40 + 4 * static_cast<unsigned>(palette.size());
    const int height = static_cast<int>(rows_top_down.size());
    std::vector<uint8_t> f = {'B', 'M'};
    put32(f, offset + 4u * height);
    put32(f, 0);
    put32(f, offset);
    put32(f, 40);
    put32(f, static_cast<unsigned>(width));
    put32(f, static_cast<unsigned>(height));
    put16(f, 1);
    put16(f, static_cast<unsigned>(bits));
    // The last six fields of the info header. All are zero except the fifth, the number of palette
    // entries.
    for (int i = 0; i < 6; ++i) put32(f, i == 4 ? static_cast<unsigned>(palette.size()) : 0);
    for (uint32_t rgb : palette) put32(f, rgb);  // stored B, G, R, 0
    // The last row goes first. Writing the byte as 32 bits adds the three bytes of padding; one
    // byte holds up to two pixels at 4 bits or eight at 1 bit.
    for (int y = height - 1; y >= 0; --y) put32(f, rows_top_down[static_cast<size_t>(y)]);
    return f;
}

TEST(BitmapLoader, ColourPicturesBecomeTrueColourAndTwoColourOnesStayMonochrome) {
    std::vector<uint32_t> sixteen(16, 0);
    sixteen[1] = 0x0000FF;  // blue, as 0x00RRGGBB
    sixteen[2] = 0xFFFF00;
    struct Case {
        int bits;
        std::vector<uint32_t> palette;
        std::vector<uint8_t> rows;
        int expected_bits;
        COLORREF top_left, top_right, bottom_left;
    } cases[] = {
        {4, sixteen, {0x12, 0x20}, 32, RGB(0, 0, 255), RGB(255, 255, 0), RGB(255, 255, 0)},
        {1, {0x000000, 0xFFFFFF}, {0x80, 0x40}, 1, RGB(255, 255, 255), RGB(0, 0, 0), RGB(0, 0, 0)},
    };
    // At 4 bits, 0x12 is entry 1 and then entry 2, blue and yellow. At 1 bit, 0x80 starts with the
    // bits 1 0, white and black, and 0x40 with 0 1.
    for (const Case& c : cases) {
        const std::vector<uint8_t> file = bmp_file(2, c.palette, c.bits, c.rows);
        const HBITMAP bitmap = BitmapLoader::from_bmp(file.data(), file.size());
        ASSERT_NE(bitmap, 0) << c.bits;
        BITMAP bm{};
        GetObject(bitmap, sizeof bm, &bm);
        EXPECT_EQ(bm.bmBitsPixel, c.expected_bits);
        EXPECT_EQ(bm.bmWidth, 2);
        EXPECT_EQ(bm.bmHeight, 2);
        const HDC dc = CreateCompatibleDC(0);
        const HGDIOBJ old = SelectObject(dc, bitmap);
        EXPECT_EQ(GetPixel(dc, 0, 0), c.top_left) << c.bits;
        EXPECT_EQ(GetPixel(dc, 1, 0), c.top_right) << c.bits;
        EXPECT_EQ(GetPixel(dc, 0, 1), c.bottom_left) << c.bits;
        // The bitmap has to leave the device context before it is deleted.
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
}

// Ordinary text and an empty input must both give a zero handle.
TEST(BitmapLoader, RejectsWhatIsNotABitmap) {
    const uint8_t text[] = "not a bitmap at all, just some text";
    EXPECT_EQ(BitmapLoader::from_bmp(text, sizeof text), 0);
    EXPECT_EQ(BitmapLoader::from_bmp(nullptr, 0), 0);
}

}  // namespace
