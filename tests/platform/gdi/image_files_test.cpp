/*
 * Builds BMP, packed DIB and ICO data in memory and checks what the decoders make of it. A Dib
 * describes one bitmap; packed_dib turns it into bytes, bmp_file puts a file header in front, and
 * icon_dib and icon_file wrap such bytes as icon entries. The tests compare decoded pixels with
 * rows written out by hand, top row first. Malformed input is made by patching or cutting a good
 * file, so that each case is wrong in a known place.
 */
#include "platform/gdi/image_files.h"

#include <gtest/gtest.h>

#include "tests/support/temp_file.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include "platform/gdi/png_file.h"

namespace platform::gdi {
namespace {

using Bytes = std::vector<uint8_t>;

// Appends the low 16 bits, low byte first, as these formats store numbers; higher bits are
// dropped.
void put16(Bytes& b, uint32_t v) {
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}
void put32(Bytes& b, uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// The cases fill this by position, so the order of the fields matters: inserting one in the middle
// shifts the meaning of every braced list below. Compression is 0 for plain rows, 1 for RLE8, 2
// for RLE4 and 3 for bit fields. A colours_used of 0 means a full table for the depth.
struct Dib {
    int width = 1;
    int height = 1;  // negative: top-down
    int bpp = 8;
    uint32_t compression = 0;
    uint32_t colours_used = 0;
    std::vector<uint32_t> palette;  // 0x00RRGGBB
    std::vector<uint32_t> masks;    // after a plain info header, for bit fields
    Bytes bits;                     // exactly as in the file
};

// A BITMAPINFOHEADER, the masks, the colour table and the bits.
Bytes packed_dib(const Dib& d) {
    Bytes b;
    put32(b, 40);
    put32(b, static_cast<uint32_t>(d.width));
    // A negative height becomes its two's complement, which is how the header marks a top-down
    // image.
    put32(b, static_cast<uint32_t>(d.height));
    put16(b, 1);
    put16(b, d.bpp);
    put32(b, d.compression);
    // The size and the count of colours are written as given, without checking them against the
    // dimensions, so a test can describe an inconsistent bitmap.
    put32(b, static_cast<uint32_t>(d.bits.size()));
    put32(b, 2835);
    put32(b, 2835);
    put32(b, d.colours_used);
    put32(b, 0);
    for (uint32_t m : d.masks) put32(b, m);
    for (uint32_t c : d.palette) put32(b, c);
    b.insert(b.end(), d.bits.begin(), d.bits.end());
    return b;
}

// Puts the 14-byte file header before the DIB, and optionally filler between the colour table and
// the bits. The offset field includes the filler, so the file stays valid.
Bytes bmp_file(const Dib& d, uint32_t gap = 0) {
    const Bytes dib = packed_dib(d);
    // Must agree with the layout packed_dib writes, as the DIB is split at this point. Sixteen
    // colours give 40 + 64 = 104, so the bits start at 118 in the file.
    const uint32_t header_and_table = 40 + 4 * static_cast<uint32_t>(d.masks.size() + d.palette.size());
    Bytes b = {'B', 'M'};
    put32(b, static_cast<uint32_t>(14 + dib.size() + gap));
    put32(b, 0);
    put32(b, 14 + header_and_table + gap);
    b.insert(b.end(), dib.begin(), dib.begin() + header_and_table);
    b.insert(b.end(), gap, 0xEE);
    b.insert(b.end(), dib.begin() + header_and_table, dib.end());
    return b;
}

// Makes each entry differ from the others (for n up to 256), so a wrong index also gives a wrong
// colour; entry 15 is 0x0F0F0F.
std::vector<uint32_t> grey_ramp(int n) {
    std::vector<uint32_t> p;
    for (int i = 0; i < n; ++i) p.push_back(static_cast<uint32_t>(i * 0x010101));
    return p;
}

struct IndexedCase {
    const char* name;
    Dib dib;
    std::vector<std::vector<int>> rows;  // expected indices, top row first
};

class IndexedBmp : public ::testing::TestWithParam<IndexedCase> {};

// Checks both the raw indices and the colours looked up through the table. The palette must come
// back with exactly the entries stored, also when the table is shorter than the depth allows.
TEST_P(IndexedBmp, DecodesIndicesTopRowFirst) {
    const IndexedCase& c = GetParam();
    const Bytes file = bmp_file(c.dib);
    DecodedImage image;
    ASSERT_TRUE(decode_bmp(file.data(), file.size(), image));
    ASSERT_EQ(image.height, static_cast<int>(c.rows.size()));
    ASSERT_EQ(image.width, static_cast<int>(c.rows[0].size()));
    EXPECT_EQ(image.bits_per_pixel, c.dib.bpp);
    EXPECT_EQ(image.palette, c.dib.palette);
    EXPECT_TRUE(image.paletted());
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            EXPECT_EQ(image.indices[y * image.width + x], c.rows[y][x]) << x << "," << y;
            EXPECT_EQ(image.colour_at(x, y), c.dib.palette[c.rows[y][x]]);
        }
}

// Plain rows are padded to four bytes. In the one-bit case 0xA0 is 101, the bottom row, and 0x60
// is 011, the top one. In the RLE4 case the pair 3, 0xAB alternates its halves into A, B, A, and
// 0, 4 announces four literal indices from 0x12 and 0x34. Pixels skipped by a delta read as index
// 0. The last case asks for five pixels in a row of two: the run is cut, not refused. The names
// become part of the test names, so they must hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Depths, IndexedBmp,
    ::testing::Values(
        IndexedCase{"OneBitBottomUp",
                    {3, 2, 1, 0, 0, {0x000000, 0xFFFFFF}, {}, {0xA0, 0, 0, 0, 0x60, 0, 0, 0}},
                    {{0, 1, 1}, {1, 0, 1}}},
        IndexedCase{"FourBitTopDown",
                    {3, -2, 4, 0, 0, grey_ramp(16), {}, {0x12, 0x30, 0, 0, 0xF0, 0xA0, 0, 0}},
                    {{1, 2, 3}, {15, 0, 10}}},
        IndexedCase{"EightBitShortTable",
                    {2, 2, 8, 0, 3, {0xFF0000, 0x00FF00, 0x0000FF}, {}, {2, 1, 0, 0, 0, 2, 0, 0}},
                    {{0, 2}, {2, 1}}},
        IndexedCase{"Rle8RunsAbsoluteDeltaAndEnd",
                    {5, 2, 8, 1, 0, grey_ramp(256), {}, {2, 5, 0, 3,
                                                         1, 2, 3, 0,  // bottom row: 5 5, then 1 2 3 padded to a word
                                                         0, 0,        // end of line
                                                         1, 7, 0, 2,
                                                         3, 0, 1, 9,  // top row: 7, skip three, 9
                                                         0, 1}},
                    {{7, 0, 0, 0, 9}, {5, 5, 1, 2, 3}}},
        IndexedCase{"Rle4AlternatingNibblesAndAbsolute",
                    {7, 1, 4, 2, 0, grey_ramp(16), {}, {3, 0xAB, 0, 4, 0x12, 0x34, 0, 1}},
                    {{0xA, 0xB, 0xA, 1, 2, 3, 4}}},
        IndexedCase{"Rle8ClipsRunsPastTheEdge", {2, 1, 8, 1, 0, grey_ramp(256), {}, {5, 4, 0, 1}}, {{4, 4}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Like IndexedCase, but for depths without a colour table, so the expected rows hold colours.
struct DirectCase {
    const char* name;
    Dib dib;
    std::vector<std::vector<uint32_t>> rows;  // 0x00RRGGBB, top row first
};

class DirectBmp : public ::testing::TestWithParam<DirectCase> {};

TEST_P(DirectBmp, DecodesColoursTopRowFirst) {
    const DirectCase& c = GetParam();
    const Bytes file = bmp_file(c.dib);
    DecodedImage image;
    ASSERT_TRUE(decode_bmp(file.data(), file.size(), image));
    EXPECT_FALSE(image.paletted());
    ASSERT_EQ(image.height, static_cast<int>(c.rows.size()));
    ASSERT_EQ(image.width, static_cast<int>(c.rows[0].size()));
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            EXPECT_EQ(image.colour_at(x, y), c.rows[y][x]) << std::hex << x << "," << y;
}

// Colours are stored blue first, and two 24-bit pixels take six bytes plus two of padding. Five-
// and six-bit channels are widened so that the largest value becomes 0xFF: 0x7C00 is full red in
// 5-5-5, and 0x07E0 is full green under the 5-6-5 masks. The fourth byte of a 32-bit pixel does
// not appear in colour_at.
INSTANTIATE_TEST_SUITE_P(
    Depths, DirectBmp,
    ::testing::Values(DirectCase{"TwentyFourBitPaddedRows",
                                 {2,
                                  2,
                                  24,
                                  0,
                                  0,
                                  {},
                                  {},
                                  {0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0, 0,    // bottom: red, green
                                   0xFF, 0x00, 0x00, 0x10, 0x20, 0x30, 0, 0}},  // top: blue, 302010
                                 {{0x0000FF, 0x302010}, {0xFF0000, 0x00FF00}}},
                      DirectCase{"ThirtyTwoBitTopDown",
                                 {1, -2, 32, 0, 0, {}, {}, {0x33, 0x22, 0x11, 0x80, 0x66, 0x55, 0x44, 0xFF}},
                                 {{0x112233}, {0x445566}}},
                      DirectCase{"SixteenBitFiveFiveFive",
                                 {2, 1, 16, 0, 0, {}, {}, {0x00, 0x7C, 0x1F, 0x00}},
                                 {{0xFF0000, 0x0000FF}}},
                      DirectCase{"SixteenBitFieldsFiveSixFive",
                                 {2, 1, 16, 3, 0, {}, {0xF800, 0x07E0, 0x001F}, {0xE0, 0x07, 0x00, 0xF8}},
                                 {{0x00FF00, 0xFF0000}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The fourth byte of each pixel is kept in a separate list, one value per pixel.
TEST(Bmp, ThirtyTwoBitKeepsTheFourthByte) {
    const Bytes file = bmp_file({2, 1, 32, 0, 0, {}, {}, {1, 2, 3, 0x80, 4, 5, 6, 0}});
    DecodedImage image;
    ASSERT_TRUE(decode_bmp(file.data(), file.size(), image));
    EXPECT_EQ(image.alpha, (std::vector<uint8_t>{0x80, 0}));
}

TEST(Bmp, BitsAreTakenFromTheFileHeaderOffset) {
    // Six filler bytes follow the table. A decoder that took the bits right after the table would
    // read 0xEE, an index beyond the two colours, and the first pixel would be black instead of
    // white.
    const Bytes file = bmp_file({2, 1, 8, 0, 2, {0x000000, 0xFFFFFF}, {}, {1, 0, 0, 0}}, 6);
    DecodedImage image;
    ASSERT_TRUE(decode_bmp(file.data(), file.size(), image));
    EXPECT_EQ(image.colour_at(0, 0), 0xFFFFFFu);
    EXPECT_EQ(image.colour_at(1, 0), 0u);
}

TEST(Bmp, PackedDibAndCoreHeader) {
    // A packed DIB has no file header, so the bits must be found from the header and table sizes
    // alone.
    const Bytes packed = packed_dib({2, 1, 8, 0, 2, {0x123456, 0xABCDEF}, {}, {1, 0, 0, 0}});
    DecodedImage image;
    ASSERT_TRUE(decode_dib(packed.data(), packed.size(), image));
    EXPECT_EQ(image.colour_at(0, 0), 0xABCDEFu);

    // A 12-byte header with three-byte colour table entries.
    Bytes core;
    put32(core, 12);
    put16(core, 2);
    put16(core, 1);
    put16(core, 1);
    put16(core, 1);
    // Two table entries, blue first, then one padded row. 0x40 is 01 in its top bits, so the
    // pixels use entry 0 and then entry 1.
    core.insert(core.end(), {0x03, 0x02, 0x01, 0x30, 0x20, 0x10, 0x40, 0, 0, 0});
    ASSERT_TRUE(decode_dib(core.data(), core.size(), image));
    EXPECT_EQ(image.colour_at(0, 0), 0x010203u);
    EXPECT_EQ(image.colour_at(1, 0), 0x102030u);
}

// Index 7 with a single table entry is accepted and gives black; it must neither fail the decode
// nor read past the table.
TEST(Bmp, IndexBeyondTheTableReadsBlack) {
    const Bytes file = bmp_file({1, 1, 8, 0, 1, {0xFFFFFF}, {}, {7, 0, 0, 0}});
    DecodedImage image;
    ASSERT_TRUE(decode_bmp(file.data(), file.size(), image));
    EXPECT_EQ(image.colour_at(0, 0), 0u);
}

// Overwrites four bytes, low byte first, in a copy, so the good file can be reused. The caller
// must keep at + 4 within the data.
Bytes with_u32(Bytes b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
    return b;
}

TEST(Bmp, RejectsMalformedFiles) {
    const Dib plain{3, 2, 4, 0, 0, grey_ramp(16), {}, {0x12, 0x30, 0, 0, 0xF0, 0xA0, 0, 0}};
    const Bytes good = bmp_file(plain);
    Dib rle{4, 1, 8, 1, 0, grey_ramp(256), {}, {0, 5, 1, 2}};  // absolute run of 5 with 2 bytes left
    // The runs in this bitmap and the next are complete, so only the header can be the reason to
    // refuse them: compressed rows cannot be top-down, and RLE8 needs eight bits per pixel.
    Dib rle_top_down{1, -1, 8, 1, 0, grey_ramp(256), {}, {1, 1, 0, 1}};
    Dib rle_wrong_depth{2, 1, 4, 1, 0, grey_ramp(16), {}, {2, 1, 0, 1}};
    // The patches use fixed places in the file: 10 is the offset of the bits, 14 the header size,
    // 18 the width, 22 the height, 28 the depth, 30 the compression and 46 the number of colours.
    // The huge case would need 30000 * 15000 bytes of rows, far more than the file holds.
    struct Case {
        const char* name;
        Bytes file;
    } cases[] = {
        {"empty", {}},
        {"not a bitmap", with_u32(good, 0, 0x00004D5A)},
        {"zero width", with_u32(good, 18, 0)},
        {"negative width", with_u32(good, 18, 0xFFFFFFFF)},
        {"zero height", with_u32(good, 22, 0)},
        {"huge", with_u32(with_u32(good, 18, 30000), 22, 30000)},
        {"depth 7", with_u32(good, 28, 7 | (1 << 16))},
        {"unknown compression", with_u32(good, 30, 9)},
        {"too many colours", with_u32(good, 46, 17)},
        {"short header size", with_u32(good, 14, 20)},
        {"header past the end", with_u32(good, 14, 4000)},
        {"bits inside the header", with_u32(good, 10, 20)},
        {"bits past the end", with_u32(good, 10, 0x7FFFFFF0)},
        {"rle run past the data", bmp_file(rle)},
        {"rle top-down", bmp_file(rle_top_down)},
        {"rle8 at four bits", bmp_file(rle_wrong_depth)},
    };
    for (const Case& c : cases) {
        DecodedImage image;
        EXPECT_FALSE(decode_bmp(c.file.data(), c.file.size(), image)) << c.name;
    }
    // Only the last row's padding may be missing; any shorter file lacks pixels.
    const size_t unpadded = good.size() - 2;
    // Three 4-bit pixels fill two bytes of a four-byte row, so the 126-byte file still holds every
    // pixel at 124 bytes.
    DecodedImage image;
    EXPECT_TRUE(decode_bmp(good.data(), unpadded, image));
    for (size_t n = 0; n < unpadded; ++n) {
        DecodedImage image;
        EXPECT_FALSE(decode_bmp(good.data(), n, image)) << n;
    }
}

// Whatever a damaged file holds, a decoder that accepts it gives a whole image.
TEST(Bmp, DamagedFilesDecodeConsistentlyOrNotAtAll) {
    const Bytes seeds[] = {
        bmp_file({5, 2, 8, 1, 0, grey_ramp(256), {}, {2, 5, 0, 3, 1, 2, 3, 0, 0, 0, 1, 7, 0, 2, 3, 0, 1, 9, 0, 1}}),
        bmp_file({7, 1, 4, 2, 0, grey_ramp(16), {}, {3, 0xAB, 0, 4, 0x12, 0x34, 0, 1}}),
        bmp_file({2, 2, 16, 3, 0, {}, {0xF800, 0x07E0, 0x001F}, {1, 2, 3, 4, 5, 6, 7, 8}}),
    };
    // The fixed seed gives the same damage on each run, so a failure can be repeated.
    std::mt19937 random(1234);
    for (const Bytes& seed : seeds)
        for (int round = 0; round < 2000; ++round) {
            Bytes file = seed;
            // The three positions are drawn independently and can hit the headers, the table or
            // the bits, or the same byte twice.
            for (int k = 0; k < 3; ++k) file[random() % file.size()] = static_cast<uint8_t>(random());
            DecodedImage image;
            if (!decode_bmp(file.data(), file.size(), image)) continue;
            // Widening before the multiplication keeps the product out of int, where damaged
            // dimensions could overflow it.
            const size_t count = static_cast<size_t>(image.width) * image.height;
            ASSERT_EQ(image.paletted() ? image.indices.size() : image.pixels.size(), count);
        }
}

// Icons: a directory of entries, each a DIB of twice the height (colour, then mask).
Bytes icon_dib(int size, int bpp, const std::vector<uint32_t>& palette, const Bytes& colour_bits, const Bytes& mask) {
    // A table shorter than the depth allows must be announced by its length, or the reader would
    // take the rows that follow for colours. The red icon has 2 entries of 256 and writes 2; a
    // full table writes 0.
    const bool short_table = bpp <= 8 && palette.size() < (size_t{1} << bpp);
    Dib d{size, 2 * size, bpp, 0, short_table ? static_cast<uint32_t>(palette.size()) : 0, palette, {}, colour_bits};
    d.bits.insert(d.bits.end(), mask.begin(), mask.end());
    return packed_dib(d);
}

struct IconEntry {
    int size;
    int bpp;
    Bytes data;
};

// Directory entries in the old style: no depth, only the number of colours.
Bytes icon_file(const std::vector<IconEntry>& entries, uint16_t type = 1) {
    Bytes b;
    put16(b, 0);
    put16(b, type);
    put16(b, static_cast<uint32_t>(entries.size()));
    // Data starts right after the directory, and each entry moves the offset on by its size. With
    // two entries the first begins at 38 and, being 120 bytes long for small_entry, puts the
    // second at 158.
    uint32_t offset = 6 + 16 * static_cast<uint32_t>(entries.size());
    for (const auto& [size, bpp, data] : entries) {
        // The size field is a single byte, so 256 is stored as 0. The colour count below follows
        // the same idea and is 0 from eight bits up.
        b.push_back(size == 256 ? 0 : static_cast<uint8_t>(size));
        b.push_back(size == 256 ? 0 : static_cast<uint8_t>(size));
        b.push_back(bpp < 8 ? static_cast<uint8_t>(1 << bpp) : 0);
        b.push_back(0);
        put16(b, 1);
        put16(b, 0);
        put32(b, static_cast<uint32_t>(data.size()));
        put32(b, offset);
        offset += static_cast<uint32_t>(data.size());
    }
    // The data must be appended in directory order, because the offsets above were added up that
    // way.
    for (const auto& entry : entries) b.insert(b.end(), entry.data.begin(), entry.data.end());
    return b;
}

// 2 x 2, 4 bits: bottom row indices 1 2, top row 3 0; the mask hides the top left.
Bytes small_entry() {
    // Each colour and mask row is padded to four bytes, and 0x80 in the second mask row marks the
    // leftmost pixel of the top row.
    return icon_dib(2, 4, grey_ramp(16), {0x12, 0, 0, 0, 0x30, 0, 0, 0}, {0x00, 0, 0, 0, 0x80, 0, 0, 0});
}

// 4 x 4, 8 bits, all index 1 (red); the mask hides the right half of every row.
Bytes large_entry() {
    Bytes colour(16, 1);
    Bytes mask;
    // 0x30 is 0011 in its top bits, so columns 2 and 3 are hidden.
    for (int y = 0; y < 4; ++y) mask.insert(mask.end(), {0x30, 0, 0, 0});
    std::vector<uint32_t> palette = {0x000000, 0xFF0000};
    return icon_dib(4, 8, palette, colour, mask);
}

TEST(Ico, MaskMakesPixelsTransparent) {
    const Bytes file = icon_file({{2, 4, small_entry()}});
    host::Image image;
    ASSERT_TRUE(decode_ico(file.data(), file.size(), image));
    ASSERT_EQ(image.width, 2);
    ASSERT_EQ(image.height, 2);
    // A hidden pixel becomes 0 altogether, losing its colour (index 3) as well. Visible ones get
    // alpha 0xFF, so the black one at (1, 0) is not mistaken for a hidden one.
    EXPECT_EQ(image.at(0, 0), 0u);
    EXPECT_EQ(image.at(1, 0), 0xFF000000u);
    EXPECT_EQ(image.at(0, 1), 0xFF010101u);
    EXPECT_EQ(image.at(1, 1), 0xFF020202u);
}

TEST(Ico, PicksTheEntryNearestTheWantedSize) {
    const Bytes file = icon_file({{2, 4, small_entry()}, {4, 8, large_entry()}});
    struct Case {
        int wanted;
        int width;
    } cases[] = {{32, 4}, {4, 4}, {3, 4}, {2, 2}, {1, 2}};
    for (const Case& c : cases) {
        host::Image image;
        ASSERT_TRUE(decode_ico(file.data(), file.size(), image, c.wanted));
        EXPECT_EQ(image.width, c.width) << c.wanted;
    }
    host::Image large;
    // Without a wanted size this file yields its 4-pixel entry.
    ASSERT_TRUE(decode_ico(file.data(), file.size(), large));
    for (int x = 0; x < 4; ++x) EXPECT_EQ(large.at(x, 3), x < 2 ? 0xFFFF0000u : 0u) << x;
}

TEST(Ico, ThirtyTwoBitAlphaWinsOverTheMask) {
    const Bytes colour = {0x30, 0x20, 0x10, 0x80, 0x60, 0x50, 0x40, 0x00};
    // This mask would hide the single pixel of the first icon, yet its alpha of 0x80 must survive.
    const Bytes mask = {0xC0, 0, 0, 0};
    const Bytes file = icon_file({{1, 32, icon_dib(1, 32, {}, Bytes(colour.begin(), colour.begin() + 4), mask)},
                                  {2, 32, [&] {
                                       // The header height counts colour and mask rows, so 2 means
                                       // an image one row high, and the data ends after that row.
                                       // The second pixel keeps its colour although its alpha is
                                       // 0.
                                       Dib d{2, 2, 32, 0, 0, {}, {}, colour};  // height 1 of 2: no mask
                                       return packed_dib(d);
                                   }()}});
    host::Image image;
    ASSERT_TRUE(decode_ico(file.data(), file.size(), image, 2));
    EXPECT_EQ(image.at(0, 0), 0x80102030u);
    EXPECT_EQ(image.at(1, 0), 0x00405060u);
    ASSERT_TRUE(decode_ico(file.data(), file.size(), image, 1));
    EXPECT_EQ(image.at(0, 0), 0x80102030u);
}

// Binary mode matters: newline translation would damage the PNG on Windows. A file that cannot be
// opened gives an empty result.
Bytes read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// An entry may hold a complete PNG in place of a DIB. It is written with alpha, so the pixel with
// a zero top byte must also come back unchanged, colour included.
TEST(Ico, PngEntry) {
    host::Image picture{2, 1, {0xFF112233, 0x00445566}};
    const TempFile png_file(".png");
    ASSERT_TRUE(write_png(png_file.path(), picture, true));
    const Bytes png = read_all(png_file.path());
    const Bytes file = icon_file({{2, 32, png}});
    host::Image image;
    ASSERT_TRUE(decode_ico(file.data(), file.size(), image));
    EXPECT_EQ(image.pixels, picture.pixels);
}

TEST(Ico, RejectsMalformedFiles) {
    const Bytes good = icon_file({{2, 4, small_entry()}});
    // The header promises two colour rows and two mask rows, but the data stops after the colour.
    Bytes no_mask = icon_file({{2, 4, icon_dib(2, 4, grey_ramp(16), {0x12, 0, 0, 0, 0x30, 0, 0, 0}, {})}});
    Bytes offset_out = good;
    // Byte 18 is the low byte of the first entry's data offset, at 12 within the entry. It changes
    // from 22 to 255, beyond the 142 bytes of the file.
    offset_out[18] = 0xFF;
    struct Case {
        const char* name;
        Bytes file;
    } cases[] = {
        {"empty", {}},
        {"no entries", icon_file({})},
        {"a cursor", icon_file({{2, 4, small_entry()}}, 2)},
        {"entry past the end", offset_out},
        {"missing mask", no_mask},
        {"garbage entry", icon_file({{2, 4, Bytes(60, 0xAB)}})},
        {"broken png", icon_file({{2, 32, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 1, 2, 3}}})},
    };
    for (const Case& c : cases) {
        host::Image image;
        EXPECT_FALSE(decode_ico(c.file.data(), c.file.size(), image)) << c.name;
    }
    // Cutting the file short leaves the header, the directory or the data of the only entry
    // incomplete, and each such prefix must be refused.
    for (size_t n = 0; n + 1 < good.size(); ++n) {
        host::Image image;
        EXPECT_FALSE(decode_ico(good.data(), n, image)) << n;
    }
}

}  // namespace
}  // namespace platform::gdi
