/*
 * Compares a rendered image with a stored PNG pixel by pixel and, on a mismatch, saves a picture
 * that shows where they differ. In update mode compare_with_golden overwrites the golden and
 * compares nothing; otherwise it counts the differences and writes the error image only when the
 * match fails. Counting and drawing share one test for a differing pixel, so the red pixels of the
 * picture are exactly those counted. The two Harness functions take the error directory and the
 * update switch from the environment.
 */
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/gdi/png_file.h"
#include "harness/harness.h"

namespace platform::harness {

namespace {

// The top byte takes no part in the comparison: 0xFF123456 equals 0x00123456.
constexpr uint32_t kRgb = 0x00FFFFFF;
constexpr uint32_t kDiffRed = 0x00FF0000;
constexpr uint32_t kGutter = 0x00808080;
constexpr int kGap = 4;

bool inside(const host::Image& image, int x, int y) { return x < image.width && y < image.height; }

bool differs(const host::Image& a, const host::Image& b, int x, int y) {
    // A pixel that only one image has counts as different, so 10x10 against 10x12 gives at least
    // 20 differences. Returning here also keeps at() within both images.
    if (!inside(a, x, y) || !inside(b, x, y)) return true;
    return (a.at(x, y) & kRgb) != (b.at(x, y) & kRgb);
}

// A differing pixel is red; an equal one is the expected pixel faded towards
// white, so the eye finds the differences and still sees where they are.
uint32_t diff_pixel(const host::Image& expected, const host::Image& actual, int x, int y) {
    if (differs(expected, actual, x, y)) return kDiffRed;
    uint32_t p = expected.at(x, y);
    uint32_t faded = 0;
    // Each channel becomes (3 * 255 + value) / 4, so 0 turns into 191 and 255 stays 255.
    for (int shift = 0; shift <= 16; shift += 8) faded |= ((0xFF * 3 + ((p >> shift) & 0xFF)) / 4) << shift;
    return faded;
}

// Expected | actual | difference, side by side on a grey ground.
host::Image side_by_side(const host::Image& expected, const host::Image& actual) {
    int w = std::max(expected.width, actual.width), h = std::max(expected.height, actual.height);
    host::Image out;
    // With w = 100 the panels start at 0, 104 and 208, and the picture is 308 wide.
    out.width = 3 * w + 2 * kGap;
    out.height = h;
    out.pixels.assign(static_cast<size_t>(out.width) * out.height, kGutter);
    auto put = [&](int panel, int x, int y, uint32_t p) {
        out.pixels[static_cast<size_t>(y) * out.width + panel * (w + kGap) + x] = p;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (inside(expected, x, y)) put(0, x, y, expected.at(x, y));
            if (inside(actual, x, y)) put(1, x, y, actual.at(x, y));
            put(2, x, y, diff_pixel(expected, actual, x, y));
        }
    return out;
}

long count_differences(const host::Image& expected, const host::Image& actual) {
    int w = std::max(expected.width, actual.width), h = std::max(expected.height, actual.height);
    long n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) n += differs(expected, actual, x, y);
    return n;
}

std::string size_text(const host::Image& image) {
    return std::to_string(image.width) + "x" + std::to_string(image.height);
}

}  // namespace

GoldenResult compare_with_golden(const host::Image& actual, const std::string& golden_path,
                                 const std::string& error_dir, bool update) {
    namespace fs = std::filesystem;
    GoldenResult result;
    if (update) {
        fs::create_directories(fs::path(golden_path).parent_path());
        result.matched = gdi::write_png(golden_path, actual);
        if (!result.matched) result.message = "cannot write the golden " + golden_path;
        return result;
    }
    host::Image expected;
    // The count runs even without a golden, but have_golden is still needed for a match, so a
    // missing file fails even at zero differences.
    bool have_golden = gdi::read_png(golden_path, expected);
    result.differing = count_differences(expected, actual);
    result.matched = have_golden && result.differing == 0;
    if (result.matched) return result;

    fs::create_directories(error_dir);
    // Only the stem of the golden's name is kept: menus/file.png gives file_err.png.
    result.error_image = (fs::path(error_dir) / (fs::path(golden_path).stem().string() + "_err.png")).string();
    gdi::write_png(result.error_image, side_by_side(expected, actual));
    if (!have_golden)
        result.message = "no golden " + golden_path + " (SONATINE_UPDATE_GOLDEN=1 writes it)";
    else
        result.message = std::to_string(result.differing) + " pixels differ from " + golden_path + " (expected " +
                         size_text(expected) + ", actual " + size_text(actual) + ")";
    result.message += "; see " + result.error_image;
    return result;
}

std::string Harness::golden_error_dir() {
    const char* dir = std::getenv("SONATINE_GOLDEN_DIFFS");
    // A variable that is set but empty counts as unset.
    if (dir && *dir) return dir;
    return (std::filesystem::current_path() / "golden_diffs").string();
}

bool Harness::golden_update_requested() {
    const char* update = std::getenv("SONATINE_UPDATE_GOLDEN");
    // Only the exact value 1 asks for an update; "true" does not.
    return update && std::string(update) == "1";
}

}  // namespace platform::harness
