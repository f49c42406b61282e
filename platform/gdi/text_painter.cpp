/*
 * Draws strings, and reports their sizes, with the font and colours selected in a device context.
 * Positions are computed in logical coordinates and converted pixel by pixel to device points,
 * which are collected and handed to the Blitter in one plot. Background fills come before the ink,
 * as they would otherwise cover it. Widths come from the same font data for drawing, underlining
 * and measuring, so the results line up.
 */
#include "platform/gdi/text_painter.h"

#include <algorithm>
#include <vector>

#include "platform/gdi/blitter.h"
#include "platform/gdi/font_object.h"

namespace platform::gdi {

namespace {

// Bits 4 to 7 of the operation index are the cases with P = 1, so the result is the pattern and
// the destination is ignored.
constexpr uint8_t kPatCopy = 0xF0;

void fill_colour(DeviceContext& dc, const RECT& logical, COLORREF colour, const RECT* clip) {
    Region area(dc.to_device(logical));
    if (clip) area.intersect(dc.to_device(*clip));
    Blitter::fill(dc, area, kPatCopy, Pattern::of_colour(colour, dc.view()));
}

}  // namespace

// A spacing array replaces the font's own advances, so the background and the rules span the same
// width as the spaced glyphs.
int TextPainter::advance_sum(const DeviceContext& dc, const char* text, int count, const int* dx) {
    if (!dx) return dc.font().font().text_width(text, count);
    int sum = 0;
    for (int i = 0; i < count; ++i) sum += dx[i];
    return sum;
}

bool TextPainter::ext_text_out(DeviceContext& dc, int x, int y, UINT options, const RECT* rect, const char* text,
                               int count, const int* dx) {
    const Font& font = dc.font().font();
    const FontMetrics& m = font.metrics();
    const RECT* clip = (options & ETO_CLIPPED) ? rect : nullptr;
    // Comes before the test for text, so a call with an empty string can still fill a rectangle.
    if ((options & ETO_OPAQUE) && rect) fill_colour(dc, *rect, dc.bk_colour(), nullptr);
    if (!text || count <= 0) return true;
    const int width = advance_sum(dc, text, count, dx);
    if (dc.bk_mode() == OPAQUE) fill_colour(dc, {x, y, x + width, y + m.height}, dc.bk_colour(), clip);

    // Without clipping the bounds are the extreme integers, so the same test below serves both
    // cases.
    const RECT device_clip = clip ? dc.to_device(*clip) : RECT{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
    std::vector<POINT> ink;
    int pen_x = x;
    for (int i = 0; i < count; ++i) {
        const Glyph& g = font.glyph(static_cast<unsigned char>(text[i]));
        for (int row = 0; row < g.height; ++row) {
            for (int col = 0; col < g.width; ++col) {
                // Coverage is cut at half: a pixel is either fully inked or left alone, with no
                // blending.
                if (g.coverage[static_cast<size_t>(row) * g.width + col] < 128) continue;
                // The baseline is at y + ascent and g.top counts upwards from it: with ascent 12
                // and top 9, row 0 lands at y + 3.
                const POINT p = dc.to_device(pen_x + g.left + col, y + m.ascent - g.top + row);
                if (p.x >= device_clip.left && p.x < device_clip.right && p.y >= device_clip.top &&
                    p.y < device_clip.bottom)
                    ink.push_back(p);
            }
        }
        pen_x += dx ? dx[i] : g.advance;
    }
    const LOGFONT& logical = dc.font().logical();
    auto rule = [&](int at_y) {
        for (int px = x; px < x + width; ++px) {
            const POINT p = dc.to_device(px, at_y);
            if (p.x >= device_clip.left && p.x < device_clip.right && p.y >= device_clip.top &&
                p.y < device_clip.bottom)
                ink.push_back(p);
        }
    };
    if (logical.lfUnderline) rule(y + m.ascent + 1);
    // About a third of the ascent above the baseline, and at least one pixel: ascent 12 gives y +
    // 8.
    if (logical.lfStrikeOut) rule(y + m.ascent - std::max(1, m.ascent / 3));
    const uint32_t sample = PixelFormat::sample_of(dc.view(), PixelFormat::rgb_of(dc.text_colour()));
    Blitter::plot(dc, ink, kPatCopy, sample);
    return true;
}

void TextPainter::underline(DeviceContext& dc, int x, int y, const char* text, int from, int to) {
    const Font& font = dc.font().font();
    // Measures the text before each end, so the rule begins and ends where those characters do in
    // a string drawn without a spacing array.
    const int start = x + font.text_width(text, from);
    const int end = x + font.text_width(text, to);
    std::vector<POINT> ink;
    for (int px = start; px < end; ++px) ink.push_back(dc.to_device(px, y + font.metrics().ascent + 1));
    Blitter::plot(dc, ink, kPatCopy, PixelFormat::sample_of(dc.view(), PixelFormat::rgb_of(dc.text_colour())));
}

SIZE TextPainter::extent(const DeviceContext& dc, const char* text, int count) {
    const Font& font = dc.font().font();
    // The height is the font's even for an empty string.
    return {text && count > 0 ? font.text_width(text, count) : 0, font.metrics().height};
}

TEXTMETRIC TextPainter::metrics(const DeviceContext& dc) {
    const FontMetrics& m = dc.font().font().metrics();
    const LOGFONT& logical = dc.font().logical();
    TEXTMETRIC tm{};
    tm.tmHeight = m.height;
    tm.tmAscent = m.ascent;
    tm.tmDescent = m.descent;
    tm.tmInternalLeading = m.internal_leading;
    tm.tmExternalLeading = m.external_leading;
    tm.tmAveCharWidth = m.ave_char_width;
    tm.tmMaxCharWidth = m.max_char_width;
    tm.tmWeight = m.weight;
    tm.tmItalic = m.italic ? 1 : 0;
    // Underline and strike-out are read from the logical font, since ext_text_out draws them
    // itself instead of finding them in the glyphs.
    tm.tmUnderlined = logical.lfUnderline;
    tm.tmStruckOut = logical.lfStrikeOut;
    tm.tmFirstChar = 0x20;
    tm.tmLastChar = 0xFF;
    tm.tmDefaultChar = 0x80;
    tm.tmBreakChar = 0x20;
    tm.tmPitchAndFamily = m.pitch_and_family;
    tm.tmCharSet = ANSI_CHARSET;
    return tm;
}

}  // namespace platform::gdi
