// Golden comparison: what a failed screenshot check leaves behind for a person to
// look at, and the switch that writes goldens.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cstdlib>
#include <unistd.h>

#include "platform/gdi/png_file.h"
#include "harness/harness.h"

namespace {

namespace fs = std::filesystem;
using platform::harness::compare_with_golden;
using platform::host::Image;

// Checks compare_with_golden by calling it directly, first with its last argument true to write a
// golden, then with false to compare a picture against it. The fixture keeps the golden and the
// diff images under one temporary folder per test, so a test reads back just what it wrote itself.
// The last test takes the same comparison through a Harness, which gets its diff folder from the
// environment and reports a mismatch as a test failure.
class Golden : public ::testing::Test {
protected:
    // The process id and the test name keep tests that run at the same time out of each other's
    // folders. The folder is removed but not created, so the comparison has to make the golden and
    // diffs folders itself.
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("sonatine-golden-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string golden() const { return (dir_ / "golden" / "panel.png").string(); }
    std::string errors() const { return (dir_ / "diffs").string(); }

    fs::path dir_;
};

// A small picture with some structure, so a shifted or mirrored copy would differ.
Image picture(int width, int height) {
    Image image;
    image.width = width;
    image.height = height;
    // Row by row, so pixel (x, y) lies at index y * width + x. Pixel (5, 3) gets red 200, green 90
    // and blue 0x80. Red fits its byte up to x = 6 (240) and green up to y = 8 (240).
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.pixels.push_back(static_cast<uint32_t>((x * 40) << 16 | (y * 30) << 8 | 0x80));
    return image;
}

TEST_F(Golden, UpdateWritesTheGoldenAndTheSameImageThenMatches) {
    Image image = picture(6, 4);
    EXPECT_TRUE(compare_with_golden(image, golden(), errors(), true).matched);
    Image written;
    ASSERT_TRUE(platform::gdi::read_png(golden(), written));
    EXPECT_EQ(written.pixels, image.pixels);
    auto result = compare_with_golden(image, golden(), errors(), false);
    EXPECT_TRUE(result.matched) << result.message;
    // Neither writing a golden nor matching it may create the diffs folder, so its presence always
    // means a failure.
    EXPECT_FALSE(fs::exists(errors()));
}

TEST_F(Golden, AMismatchCountsPixelsAndWritesExpectedActualAndDiffSideBySide) {
    Image expected = picture(6, 4);
    ASSERT_TRUE(compare_with_golden(expected, golden(), errors(), true).matched);
    Image actual = expected;
    const std::pair<int, int> changed[] = {{0, 0}, {5, 3}, {2, 1}};
    // In a picture 6 wide, (5, 3) is index 23, the last pixel, and (0, 0) the first, so a
    // comparison that stops short at either end is caught.
    for (auto [x, y] : changed) actual.pixels[y * 6 + x] ^= 0x000100;  // one step of green: still a difference

    auto result = compare_with_golden(actual, golden(), errors(), false);
    EXPECT_FALSE(result.matched);
    EXPECT_EQ(result.differing, 3);
    EXPECT_NE(result.message.find("3 pixels"), std::string::npos) << result.message;
    EXPECT_EQ(fs::path(result.error_image).filename(), "panel_err.png");

    Image sheet;
    ASSERT_TRUE(platform::gdi::read_png(result.error_image, sheet));
    // The sheet is three panels in a row with a gap of 4 pixels between them: 6 + 4 + 6 + 4 + 6 =
    // 26 wide, and (26 - 8) / 3 gives back 6.
    const int panel = (sheet.width - 2 * 4) / 3;
    ASSERT_EQ(panel, 6);
    ASSERT_EQ(sheet.height, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            EXPECT_EQ(sheet.at(x, y), expected.at(x, y));
            EXPECT_EQ(sheet.at(panel + 4 + x, y), actual.at(x, y));
            bool is_changed = std::find(std::begin(changed), std::end(changed), std::pair{x, y}) != std::end(changed);
            // The third panel marks a changed pixel in pure red. The test picture has blue 0x80
            // everywhere, so none of its own pixels could pass for a mark.
            EXPECT_EQ(sheet.at(2 * (panel + 4) + x, y) == 0xFF0000u, is_changed) << x << "," << y;
        }
}

TEST_F(Golden, ASizeChangeOrAMissingGoldenFails) {
    ASSERT_TRUE(compare_with_golden(picture(6, 4), golden(), errors(), true).matched);
    auto wider = compare_with_golden(picture(8, 4), golden(), errors(), false);
    EXPECT_FALSE(wider.matched);
    // A pixel's colour depends on its position alone, so the shared 6x4 area agrees and the count
    // is just 2 columns of 4 rows.
    EXPECT_EQ(wider.differing, 8);  // the two columns the golden lacks
    EXPECT_NE(wider.message.find("expected 6x4, actual 8x4"), std::string::npos) << wider.message;

    fs::remove(golden());
    // A missing golden fails instead of being accepted, and the actual picture is still written
    // out so that a person can judge it.
    auto missing = compare_with_golden(picture(6, 4), golden(), errors(), false);
    EXPECT_FALSE(missing.matched);
    EXPECT_NE(missing.message.find("SONATINE_UPDATE_GOLDEN=1"), std::string::npos) << missing.message;
    EXPECT_TRUE(fs::exists(missing.error_image));
}

TEST_F(Golden, TheHarnessFailsTheTestAndLeavesTheDiffWhereItIsTold) {
    setenv("SONATINE_GOLDEN_DIFFS", errors().c_str(), 1);
    // With this variable set, the check would write a golden into the source tree instead of
    // failing. Both variables are settled before the harness exists, so it does not matter when it
    // reads them.
    unsetenv("SONATINE_UPDATE_GOLDEN");
    platform::harness::Harness h;
    EXPECT_NONFATAL_FAILURE(h.expect_matches_golden(picture(3, 3), "tests/harness/golden/not_there.png"), "no golden");
    unsetenv("SONATINE_GOLDEN_DIFFS");
    // The error image takes its name from the golden's stem, so not_there.png gives
    // not_there_err.png.
    EXPECT_TRUE(fs::exists(fs::path(errors()) / "not_there_err.png"));
}

}  // namespace
