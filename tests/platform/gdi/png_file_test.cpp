/*
 * Writes pictures to a temporary PNG file and reads them back, through the path or from memory,
 * with and without alpha. It also checks that failed reads leave an empty image and that unusable
 * pictures or paths are refused.
 */
#include "platform/gdi/png_file.h"

#include <gtest/gtest.h>

#include "tests/support/temp_file.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace platform::gdi {
namespace {

// Gives the top byte its own values, so losing or keeping it is visible: pixel (1, 0) is
// 0x250F0301.
host::Image pattern(int width, int height) {
    host::Image image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.pixels.push_back(static_cast<uint32_t>((x * 37 + y * 11) << 24 | (x * 0x0F0301 + y * 0x000A11)));
    return image;
}

class PngFile : public ::testing::Test {
protected:
    TempFile file{".png"};
    // Refers to the string held by file, so file must stay declared first.
    const std::string& path = file.path();
};

TEST_F(PngFile, RgbRoundTripDropsTheTopByte) {
    const host::Image original = pattern(7, 5);
    ASSERT_TRUE(write_png(path, original));
    host::Image read;
    ASSERT_TRUE(read_png(path, read));
    ASSERT_EQ(read.width, 7);
    ASSERT_EQ(read.height, 5);
    // Without the alpha argument the top byte reads back as zero: 0x250F0301 returns as
    // 0x000F0301.
    for (size_t i = 0; i < read.pixels.size(); ++i) EXPECT_EQ(read.pixels[i], original.pixels[i] & 0xFFFFFF) << i;
}

TEST_F(PngFile, RgbaRoundTripKeepsAlpha) {
    const host::Image original = pattern(3, 4);
    ASSERT_TRUE(write_png(path, original, true));
    host::Image read;
    ASSERT_TRUE(read_png(path, read));
    EXPECT_EQ(read.pixels, original.pixels);

    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    host::Image decoded;
    bool alpha = false;
    ASSERT_TRUE(decode_png(bytes.data(), bytes.size(), decoded, &alpha));
    EXPECT_TRUE(alpha);
    EXPECT_EQ(decoded.pixels, original.pixels);
    // decoded still holds the full picture here, so finding it empty afterwards proves that a
    // failed decode clears it.
    EXPECT_FALSE(decode_png(bytes.data(), bytes.size() / 2, decoded));
    EXPECT_TRUE(decoded.pixels.empty());
}

TEST_F(PngFile, BadInputFails) {
    host::Image image = pattern(2, 2);
    EXPECT_FALSE(read_png(path + ".missing", image));
    EXPECT_TRUE(image.pixels.empty());
    {
        // The inner block closes the stream, so the text is on disk before read_png opens the
        // file.
        std::ofstream out(path, std::ios::binary);
        out << "not a png at all";
    }
    EXPECT_FALSE(read_png(path, image));
    EXPECT_FALSE(write_png(path, host::Image{}));
    // Three pixels cannot fill a 2 x 2 picture.
    EXPECT_FALSE(write_png(path, host::Image{2, 2, {1, 2, 3}}));
    EXPECT_FALSE(write_png(::testing::TempDir() + "no/such/dir/x.png", pattern(1, 1)));
}

}  // namespace
}  // namespace platform::gdi
