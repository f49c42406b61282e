/*
 * Checks which host font family a Windows LOGFONT request ends up with, and that the font's glyphs
 * and metrics can carry a layout. Requests come from logical() and go either through open_font()
 * to a finished, cached font, or to make_font_request() and host_family_for(), which expose the
 * choice before a font is opened. ink() and expect_crisp() reduce a glyph's coverage bytes to
 * facts that can be compared. The fallback font is built directly from a request and held to the
 * same glyph checks. The cache is shared by the tests that open fonts, so its size is checked
 * against a bound and not an exact count.
 */
#include "platform/gdi/font_engine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/gdi/font_cache.h"
#include "platform/gdi/font_fallback.h"
#include "platform/gdi/font_request.h"

namespace platform::gdi {
namespace {

// The sign of the height selects its meaning: negative asks for a character height, positive for
// the largest cell allowed, and 0 for the default size. The structure starts zeroed and at most
// LF_FACESIZE - 1 characters are copied, so even an overlong face name stays terminated.
LOGFONT logical(const char* face, int height, int weight = FW_NORMAL, BYTE pitch = DEFAULT_PITCH, BYTE italic = 0) {
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfPitchAndFamily = pitch;
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

// Counts the pixels that are not blank, whatever their strength, so 0 means an invisible glyph
// such as the space.
int ink(const Glyph& g) {
    int n = 0;
    for (uint8_t c : g.coverage) n += c != 0;
    return n;
}

// Coverage must be one byte per pixel without row padding, and either 0 or 255, since a value in
// between would be a smoothed edge. The loop starts after the control bytes and the space. A
// failed ASSERT leaves only this helper, and the calling test goes on.
void expect_crisp(const Font& font) {
    for (int c = 0x21; c < 256; ++c) {
        const Glyph& g = font.glyph(static_cast<unsigned char>(c));
        ASSERT_EQ(g.coverage.size(), static_cast<size_t>(g.width) * g.height) << c;
        for (uint8_t v : g.coverage) ASSERT_TRUE(v == 0 || v == 255) << "byte " << c << " has coverage " << int(v);
    }
}

// Limits are in pixels and inclusive. Equal limits, such as a cell of 13 to 13, pin an exact
// value, while a range leaves room for rounding in the host font.
struct FaceCase {
    const char* face;
    int height;
    int weight;
    BYTE pitch;
    const char* family;
    int min_cell, max_cell;
    int min_ascent, max_ascent;
    int min_width, max_width;
};

class FontFaces : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FontFaces, MapsToHostFamilyWithCrispGlyphsAndSaneMetrics) {
    const FaceCase& c = GetParam();
    auto font = open_font(logical(c.face, c.height, c.weight, c.pitch));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->host_family(), c.family);
    // The font reports the name that was asked for and not its substitute: "Helv" stays "Helv"
    // although Liberation Sans draws it.
    EXPECT_EQ(font->face_name(), c.face);
    const FontMetrics& m = font->metrics();
    EXPECT_EQ(m.height, m.ascent + m.descent);
    EXPECT_GE(m.height, c.min_cell);
    EXPECT_LE(m.height, c.max_cell);
    EXPECT_GE(m.ascent, c.min_ascent);
    EXPECT_LE(m.ascent, c.max_ascent);
    EXPECT_GE(m.ave_char_width, c.min_width);
    EXPECT_LE(m.ave_char_width, c.max_width);
    EXPECT_GE(m.max_char_width, m.ave_char_width);
    // The conditional applies to the whole "or": a weight of 600 and up is bold, and so is System,
    // whose case asks for FW_NORMAL.
    EXPECT_EQ(m.weight, c.weight >= 600 || std::strcmp(c.face, "System") == 0 ? FW_BOLD : FW_NORMAL);
    expect_crisp(*font);
    EXPECT_GT(ink(font->glyph('A')), 0);
    EXPECT_EQ(ink(font->glyph(' ')), 0);
    // A space draws nothing but must still move the pen, or words would run together.
    EXPECT_GT(font->glyph(' ').advance, 0);
}

// 8 points at 96 dpi is a character height of 11 pixels: the dialog font, whose
// cell of 13 and average width of 7 are the base units of every dialog layout.
INSTANTIATE_TEST_SUITE_P(
    Faces, FontFaces,
    ::testing::Values(FaceCase{"MS Sans Serif", -11, FW_NORMAL, DEFAULT_PITCH, "Liberation Sans", 13, 13, 10, 11, 7, 7},
                      FaceCase{"Helv", -11, FW_NORMAL, DEFAULT_PITCH, "Liberation Sans", 13, 13, 10, 11, 7, 7},
                      FaceCase{"", 0, FW_NORMAL, DEFAULT_PITCH, "Liberation Sans", 13, 13, 10, 11, 7, 7},
                      FaceCase{"No Such Face", -11, FW_NORMAL, DEFAULT_PITCH, "Liberation Sans", 13, 13, 10, 11, 7, 7},
                      FaceCase{"Arial", -16, FW_BOLD, DEFAULT_PITCH, "Liberation Sans", 16, 20, 13, 16, 7, 10},
                      FaceCase{"System", 16, FW_NORMAL, DEFAULT_PITCH, "Liberation Sans", 14, 16, 11, 14, 6, 9},
                      FaceCase{"Courier New", -13, FW_NORMAL, DEFAULT_PITCH, "Liberation Mono", 13, 17, 10, 13, 6, 8},
                      FaceCase{"", -13, FW_NORMAL, FIXED_PITCH, "Liberation Mono", 13, 17, 10, 13, 6, 8},
                      FaceCase{"Tms Rmn", -13, FW_NORMAL, DEFAULT_PITCH, "Liberation Serif", 13, 17, 10, 13, 5, 8}));

TEST(FontEngine, FixedPitchFaceHasOneAdvance) {
    auto font = open_font(logical("Courier", -13));
    const int advance = font->glyph('i').advance;
    // The bytes are read as unsigned char because \xE9 would be negative in a signed char. Narrow,
    // wide and accented characters must all share the advance of 'i'.
    for (unsigned char c : std::string("MWil.0_ \xE9")) EXPECT_EQ(font->glyph(c).advance, advance) << c;
    EXPECT_EQ(font->metrics().ave_char_width, advance);
}

TEST(FontEngine, TextWidthIsTheSumOfAdvances) {
    auto font = open_font(logical("MS Sans Serif", -11));
    // Contains bytes above 0x7F, which would index wrongly if text_width() treated them as signed.
    // A space follows each hex escape, as a hex digit there would be taken into it.
    const std::string text = "Play \x80 caf\xE9 WAV/MIDI";
    int sum = 0;
    for (unsigned char c : text) sum += font->glyph(c).advance;
    EXPECT_EQ(font->text_width(text.data(), static_cast<int>(text.size())), sum);
    // The length decides where measuring stops: the first 4 bytes of the longer text are as wide
    // as "Play" alone.
    EXPECT_EQ(font->text_width(text.data(), 4), font->text_width("Play", 4));
    EXPECT_EQ(font->text_width(text.data(), 0), 0);
}

TEST(FontEngine, AnsiBytesRenderTheirOwnGlyphs) {
    auto font = open_font(logical("MS Sans Serif", -11));
    const Glyph& missing = font->glyph(0x81);  // undefined in the code page: the default glyph
    for (unsigned char c : {0xE9, 0x80, 0xFC, 0xA9}) {
        const Glyph& g = font->glyph(c);
        EXPECT_GT(ink(g), 0) << int(c);
        // Having ink is not enough, because the default glyph may have some too. Differing from it
        // shows that the byte was mapped to a character of its own.
        EXPECT_NE(g.coverage, missing.coverage) << int(c);
    }
    // The acute accent sits above the plain letter.
    EXPECT_GT(font->glyph(0xE9).top, font->glyph('e').top);
    EXPECT_EQ(font->glyph(0xE9).advance, font->glyph('e').advance);
}

TEST(FontEngine, GlyphsSitOnTheBaselineWithinTheCell) {
    auto font = open_font(logical("MS Sans Serif", -11));
    const FontMetrics& m = font->metrics();
    // The top is counted upwards from the baseline, so height - top is the number of rows below
    // it: 0 for 'x', and for 'g' at least 1 but no more than the descent.
    EXPECT_EQ(font->glyph('x').height, font->glyph('x').top);  // no descender
    const Glyph& g = font->glyph('g');
    EXPECT_GT(g.height - g.top, 0);
    EXPECT_LE(g.height - g.top, m.descent);
    EXPECT_LE(font->glyph('H').top, m.ascent);
}

TEST(FontEngine, BoldAndItalicChangeTheGlyphs) {
    auto regular = open_font(logical("MS Sans Serif", -11));
    auto bold = open_font(logical("MS Sans Serif", -11, FW_BOLD));
    auto italic = open_font(logical("MS Sans Serif", -11, FW_NORMAL, DEFAULT_PITCH, 1));
    EXPECT_GT(ink(bold->glyph('H')), ink(regular->glyph('H')));
    // Only the ink must grow strictly. At this small size both averages may round to the same
    // number of pixels.
    EXPECT_GE(bold->metrics().ave_char_width, regular->metrics().ave_char_width);
    EXPECT_TRUE(italic->metrics().italic);
    EXPECT_NE(italic->glyph('l').coverage, regular->glyph('l').coverage);
}

TEST(FontEngine, CellHeightRequestGivesTheLargestFittingSize) {
    for (int cell : {10, 13, 16, 24}) {
        auto font = open_font(logical("Arial", cell));
        EXPECT_LE(font->metrics().height, cell);
        // A positive height is a ceiling that the font may miss by up to 2 pixels: for a cell of
        // 13, heights 11 to 13 pass.
        EXPECT_GE(font->metrics().height, cell - 2);
    }
}

TEST(FontEngine, SameLogicalFontIsCached) {
    auto a = open_font(logical("MS Sans Serif", -11));
    auto b = open_font(logical("MS Sans Serif", -11));
    auto helv = open_font(logical("Helv", -11));
    EXPECT_EQ(a.get(), b.get());
    // Both names lead to the same host family and metrics, yet need separate objects because each
    // font carries its own face name.
    EXPECT_NE(a.get(), helv.get());
    EXPECT_EQ(helv->face_name(), "Helv");
    EXPECT_EQ(a->metrics().ave_char_width, helv->metrics().ave_char_width);
}

// Fonts in use stay the same objects, and the ones let go are kept only up to a
// bound: a task asking for a hundred sizes does not hold a hundred code pages.
TEST(FontEngine, TheCacheKeepsFontsInUseAndBoundsTheRest) {
    auto held = open_font(logical("MS Sans Serif", -11));
    // Opens 100 sizes, from 12 to 111, and drops each at once. Size 11 is left out, so the held
    // font is not asked for again in between.
    for (int height = 12; height < 112; ++height) open_font(logical("MS Sans Serif", -height));
    // The extra one is the held font, which does not count against the fonts kept after release.
    EXPECT_LE(fonts().size(), FontCache::kKept + 1);
    EXPECT_EQ(open_font(logical("MS Sans Serif", -11)).get(), held.get());
}

TEST(FontEngine, ExtremeHeightsStayUsable) {
    // The last value is the smallest int, written as a subtraction because its positive
    // counterpart does not fit an int. Turning such a height positive by plain negation would
    // overflow.
    for (int height : {1, -1, 0x7FFFFFFF, -0x7FFFFFFF - 1}) {
        auto font = open_font(logical("MS Sans Serif", height));
        EXPECT_GT(font->metrics().height, 0) << height;
        EXPECT_GT(font->glyph('W').advance, 0) << height;
        // Every glyph is rendered at once: a height from a template or a call
        // must not make one font take hundreds of megabytes.
        size_t bytes = 0;
        for (int c = 0; c < 256; ++c) bytes += font->glyph(static_cast<unsigned char>(c)).coverage.size();
        // The limit is 20 MiB for all 256 glyphs together.
        EXPECT_LT(bytes, 20u << 20) << height;
    }
}

TEST(FontRequest, FacesAndPitchChooseTheFamily) {
    struct Case {
        const char* face;
        // Carries more than the pitch. With an empty face name the higher bits choose the family:
        // 0x30 gives Liberation Mono although FIXED_PITCH is not set. A fixed pitch also overrides
        // a known name, as for Arial.
        BYTE pitch;
        const char* family;
    } cases[] = {
        {"MS Sans Serif", 0, "Liberation Sans"},
        {"helvetica", 0, "Liberation Sans"},
        {"COURIER NEW", 0, "Liberation Mono"},
        {"Times New Roman", 0, "Liberation Serif"},
        {"tms rmn", 0, "Liberation Serif"},
        {"Arial", FIXED_PITCH, "Liberation Mono"},
        {"", VARIABLE_PITCH | 0x10, "Liberation Serif"},
        {"", 0x30, "Liberation Mono"},
        {"Wingdings", 0, "Liberation Sans"},
    };
    for (const Case& c : cases) EXPECT_EQ(host_family_for(c.face, c.pitch), c.family) << c.face << " " << int(c.pitch);
}

TEST(FontRequest, WeightSystemFaceAndDefaultSize) {
    // 599 and 600 are the two sides of the boundary for bold.
    EXPECT_FALSE(make_font_request(logical("Arial", -11, 599)).bold);
    EXPECT_TRUE(make_font_request(logical("Arial", -11, 600)).bold);
    EXPECT_TRUE(make_font_request(logical("System", 16)).bold);
    EXPECT_EQ(make_font_request(logical("Arial", 0)), make_font_request(logical("Arial", -11)));
    EXPECT_EQ(make_font_request(logical("Arial", 20)).max_cell_height, 20);
    // Only one of the two size fields is in use: a positive height sets the cell limit and leaves
    // the em size at 0 until a fitting size is found.
    EXPECT_EQ(make_font_request(logical("Arial", 20)).pixels_per_em, 0);
}

TEST(FallbackFont, BoxesWithProportionalMetrics) {
    for (int height : {-11, -24, 16}) {
        auto font = make_fallback_font(make_font_request(logical("MS Sans Serif", height)), "MS Sans Serif");
        const FontMetrics& m = font->metrics();
        EXPECT_EQ(font->host_family(), "");
        EXPECT_EQ(m.height, m.ascent + m.descent);
        // The sign keeps its meaning without a host font: 16 allows a cell of at most 16, while
        // -24 needs one of at least 24 to hold the characters.
        if (height > 0)
            EXPECT_LE(m.height, height);
        else
            EXPECT_GE(m.height, -height);
        EXPECT_GT(m.ave_char_width, 0);
        expect_crisp(*font);
        EXPECT_GT(ink(font->glyph('A')), 0);
        EXPECT_EQ(ink(font->glyph(' ')), 0);
        // The space counts like a letter here, so four characters take four average widths.
        EXPECT_EQ(font->text_width("AB C", 4), 4 * m.ave_char_width);
    }
}

}  // namespace
}  // namespace platform::gdi
