/*
 * Tests text output by scanning pixels: strings are drawn on a white target, and ink_bounds finds
 * the smallest rectangle holding a given colour, which is then compared with the measured extents.
 * The DrawText tests add mnemonic prefixes, alignment and word breaking. For underlines, the same
 * text is drawn with and without the ampersand on two targets, and the differing pixels are
 * examined.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "gdi_fixture.h"
#include "platform/gdi.h"

using gdi_test::MemoryTarget;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

// A 120x40 true-colour target, white, with the variable-pitch stock font.
struct TextTarget : MemoryTarget {
    TextTarget() : MemoryTarget(120, 40, 32) {
        PatBlt(dc, 0, 0, 120, 40, WHITENESS);
        SelectObject(dc, GetStockObject(ANSI_VAR_FONT));
        // In transparent mode only glyph pixels change, so on the white target black pixels are
        // ink and nothing else.
        SetBkMode(dc, TRANSPARENT);
    }
    // Matches the colour exactly, so a blended edge pixel would not be counted. The returned right
    // and bottom are exclusive, like those of any RECT.
    RECT ink_bounds(COLORREF colour) const {
        // Starts inside out, so a colour that is not found leaves left at 120 and right at -1. The
        // tests use these values to tell ink from no ink.
        RECT r{120, 40, -1, -1};
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 120; ++x)
                if (GetPixel(dc, x, y) == colour) {
                    r.left = std::min(r.left, x);
                    r.top = std::min(r.top, y);
                    r.right = std::max(r.right, x + 1);
                    r.bottom = std::max(r.bottom, y + 1);
                }
        return r;
    }
};

TEST(Text, MetricsAndExtentsAgree) {
    TextTarget t;
    TEXTMETRIC tm{};
    ASSERT_TRUE(GetTextMetrics(t.dc, &tm));
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    EXPECT_GT(tm.tmAveCharWidth, 0);
    EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth);
    SIZE play{}, pl{}, ay{};
    GetTextExtentPoint(t.dc, "Play", 4, &play);
    GetTextExtentPoint(t.dc, "Pl", 2, &pl);
    GetTextExtentPoint(t.dc, "ay", 2, &ay);
    EXPECT_EQ(play.cy, tm.tmHeight);
    // Widths add up without kerning, so a string can be measured in pieces.
    EXPECT_EQ(play.cx, pl.cx + ay.cx);
    // GetTextExtent packs the same size into one value, with the width in the low word and the
    // height in the high word.
    EXPECT_EQ(GetTextExtent(t.dc, "Play", 4), static_cast<DWORD>(MAKELONG(play.cx, play.cy)));
    char face[LF_FACESIZE] = {};
    EXPECT_GT(GetTextFace(t.dc, sizeof face, face), 0);
    EXPECT_STREQ(face, "MS Sans Serif");

    SelectObject(t.dc, GetStockObject(SYSTEM_FONT));
    TEXTMETRIC system{};
    GetTextMetrics(t.dc, &system);
    EXPECT_GE(system.tmWeight, FW_BOLD);
    EXPECT_GT(system.tmHeight, tm.tmHeight);
}

TEST(Text, InkStaysInsideTheExtentAndOpaqueModeFillsTheCell) {
    TextTarget t;
    SIZE size{};
    GetTextExtentPoint(t.dc, "Wave", 4, &size);
    TextOut(t.dc, 10, 5, "Wave", 4);
    // Text is black by default, and the position passed to TextOut is the top left corner of the
    // cell, so the ink must lie between that corner and corner plus extent.
    const RECT ink = t.ink_bounds(RGB(0, 0, 0));
    ASSERT_LT(ink.left, ink.right) << "some ink";
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 10 + size.cx);
    EXPECT_GE(ink.top, 5);
    EXPECT_LE(ink.bottom, 5 + size.cy);

    SetBkMode(t.dc, OPAQUE);
    SetBkColor(t.dc, RGB(0, 0, 128));
    // Spaces have no ink, so the navy area is purely the opaque background and must equal the
    // measured cell exactly.
    TextOut(t.dc, 50, 10, "    ", 4);
    GetTextExtentPoint(t.dc, "    ", 4, &size);
    const RECT cell = t.ink_bounds(RGB(0, 0, 128));
    EXPECT_EQ(cell.left, 50);
    EXPECT_EQ(cell.top, 10);
    EXPECT_EQ(cell.right, 50 + size.cx);
    EXPECT_EQ(cell.bottom, 10 + size.cy);
}

TEST(Text, ExtTextOutOpaqueFillsTheRectangleAndClipsToIt) {
    TextTarget t;
    SetBkColor(t.dc, RGB(0, 0, 128));
    SetTextColor(t.dc, kWhite);
    const RECT item{5, 5, 25, 30};
    // ETO_OPAQUE fills the rectangle with the background colour even though the background mode is
    // still transparent.
    ExtTextOut(t.dc, 8, 6, ETO_OPAQUE | ETO_CLIPPED, &item, "Wide text here", 14, nullptr);
    // These two pixels are the last ones inside the exclusive edges: row 29 for bottom 30 and
    // column 24 for right 25.
    EXPECT_EQ(GetPixel(t.dc, 5, 29), RGB(0, 0, 128));
    EXPECT_EQ(GetPixel(t.dc, 24, 5), RGB(0, 0, 128));
    for (int y = 0; y < 40; ++y) EXPECT_EQ(GetPixel(t.dc, 25, y), kWhite) << "clipped at the right edge, row " << y;
    // The fill turns the whole rectangle navy first, so a white pixel inside it must come from a
    // glyph.
    int white_inside = 0;
    for (int y = 5; y < 30; ++y)
        for (int x = 5; x < 25; ++x) white_inside += GetPixel(t.dc, x, y) == kWhite;
    EXPECT_GT(white_inside, 0) << "the text is drawn in the text colour";

    TextTarget spaced;
    // Each entry replaces the advance of its glyph, so the second letter starts at x = 20. With
    // the narrow advances of the font itself, both letters would end well before that.
    const int dx[] = {20, 20};
    ExtTextOut(spaced.dc, 0, 0, 0, nullptr, "ii", 2, dx);
    const RECT ink = spaced.ink_bounds(RGB(0, 0, 0));
    EXPECT_GE(ink.right, 20) << "the second glyph starts at the spacing array's offset";
}

TEST(DrawText, MeasuresPrefixesAndAligns) {
    TextTarget t;
    SIZE file{}, amp{};
    GetTextExtentPoint(t.dc, "File", 4, &file);
    GetTextExtentPoint(t.dc, "A&B", 3, &amp);
    struct Case {
        const char* text;
        UINT format;
        // A single ampersand is a prefix and takes no width, so "&File" measures like "File". A
        // doubled one, or any with DT_NOPREFIX, counts as a character, so both other cases measure
        // like "A&B".
        int width;
    } cases[] = {{"&File", DT_SINGLELINE, file.cx},
                 {"A&&B", DT_SINGLELINE, amp.cx},
                 {"A&B", DT_SINGLELINE | DT_NOPREFIX, amp.cx}};
    for (const Case& c : cases) {
        RECT r{0, 0, 200, 0};
        // DT_CALCRECT shrinks r to the text and draws nothing, so the target stays blank for the
        // centring check further down. The length -1 means the string ends at its terminator.
        const int height = DrawText(t.dc, c.text, -1, &r, c.format | DT_CALCRECT);
        EXPECT_EQ(r.right, c.width) << c.text;
        EXPECT_EQ(height, file.cy) << c.text;
    }

    // Two spare pixels hold one word but not a space and a second word, so each of the three words
    // gets its own line.
    RECT narrow{0, 0, file.cx + 2, 0};
    EXPECT_EQ(DrawText(t.dc, "File File File", -1, &narrow, DT_WORDBREAK | DT_CALCRECT), 3 * file.cy);

    RECT box{0, 0, 120, 40};
    DrawText(t.dc, "File", 4, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    const RECT centred = t.ink_bounds(RGB(0, 0, 0));
    // The cell is centred, not the ink, and the ink does not fill its cell evenly, hence the
    // tolerance around the middle 60,20.
    EXPECT_NEAR((centred.left + centred.right) / 2.0, 60, 3);
    EXPECT_NEAR((centred.top + centred.bottom) / 2.0, 20, 4);

    // A fresh target keeps the centred text out of the bounds measured here.
    TextTarget right;
    DrawText(right.dc, "File", 4, &box, DT_RIGHT | DT_SINGLELINE);
    const RECT right_ink = right.ink_bounds(RGB(0, 0, 0));
    EXPECT_LE(right_ink.right, 120);
    EXPECT_GE(right_ink.left, 120 - file.cx);
}

TEST(DrawText, MnemonicIsUnderlinedBelowItsCharacterOnly) {
    TextTarget plain, marked;
    RECT box{0, 0, 120, 40};
    DrawText(plain.dc, "File", 4, &box, DT_SINGLELINE);
    DrawText(marked.dc, "F&ile", 5, &box, DT_SINGLELINE);
    TEXTMETRIC tm{};
    GetTextMetrics(marked.dc, &tm);
    SIZE f{}, fi{};
    GetTextExtentPoint(marked.dc, "F", 1, &f);
    GetTextExtentPoint(marked.dc, "Fi", 2, &fi);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x) {
            // The underline lies at row tmAscent + 1 and runs from the width of "F" up to, but not
            // including, the width of "Fi", which is the cell of the marked letter. Every other
            // pixel must equal the plain drawing, so the ampersand may neither show nor shift a
            // glyph.
            const bool underline = y == tm.tmAscent + 1 && x >= f.cx && x < fi.cx;
            if (underline)
                EXPECT_EQ(GetPixel(marked.dc, x, y), RGB(0, 0, 0)) << x;
            else
                EXPECT_EQ(GetPixel(marked.dc, x, y), GetPixel(plain.dc, x, y)) << x << "," << y;
        }
}

TEST(DrawText, MnemonicOnALaterLineIsUnderlinedThere) {
    TextTarget plain, marked;
    RECT box{0, 0, 120, 40};
    DrawText(plain.dc, "Ab\r\nCd", -1, &box, DT_LEFT);
    DrawText(marked.dc, "Ab\r\n&Cd", -1, &box, DT_LEFT);
    TEXTMETRIC tm{};
    GetTextMetrics(marked.dc, &tm);
    int differing = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x) {
            if (GetPixel(marked.dc, x, y) == GetPixel(plain.dc, x, y)) continue;
            // The second line starts tmHeight lower. With a height of 13 and an ascent of 10, its
            // underline is in row 24.
            EXPECT_EQ(y, tm.tmHeight + tm.tmAscent + 1) << "only the second line's underline differs";
            ++differing;
        }
    // Without this count the test would also pass if no underline were drawn at all.
    EXPECT_GT(differing, 0);
}

TEST(Text, GrayStringDrawsInTheGreyTextColour) {
    TextTarget t;
    GrayString(t.dc, 0, "Grey", 4, 0, 0);
    // A left edge below the starting value 120 means that at least one grey pixel was found.
    EXPECT_LT(t.ink_bounds(RGB(128, 128, 128)).left, 120);
    EXPECT_EQ(t.ink_bounds(RGB(0, 0, 0)).right, -1) << "no black ink";
    EXPECT_EQ(GetTextColor(t.dc), RGB(0, 0, 0)) << "the text colour is restored";
}

}  // namespace
