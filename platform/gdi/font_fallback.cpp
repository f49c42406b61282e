/*
 * Draws a complete font without any font file. The em size is settled first, all other sizes
 * follow from it, and the 256 glyphs are then measured with the same helpers as a rendered font.
 */
#include "platform/gdi/font_fallback.h"

#include <algorithm>

namespace platform::gdi {

namespace {

struct BoxSizes {
    int ascent, descent, advance, box_height;
};

// Proportions of a plain sans-serif: ascent 0.9 em, descent 0.2 em, capitals 0.7
// em high and about 0.55 em wide.
BoxSizes sizes_for(int em, bool bold) {
    BoxSizes s;
    // Adding 9 rounds up and adding 5 rounds to nearest. An em of 10 gives ascent 9, descent 2,
    // advance 5 and box height 7.
    s.ascent = std::max(1, (em * 9 + 9) / 10);
    s.descent = std::max(1, (em * 2 + 9) / 10);
    s.advance = std::max(2, (em * 6 + 5) / 11) + (bold ? 1 : 0);
    s.box_height = std::max(1, (em * 7 + 5) / 10);
    return s;
}

// Shrinks the em until the cell fits. For a cell of 11, em 11 needs 10 + 3 = 13, and em 10 needs 9
// + 2 = 11 and is taken.
int em_for(const FontRequest& request) {
    if (request.pixels_per_em > 0) return request.pixels_per_em;
    int em = request.max_cell_height;
    while (em > 1 && sizes_for(em, false).ascent + sizes_for(em, false).descent > request.max_cell_height) --em;
    return std::max(1, em);
}

Glyph box_glyph(const BoxSizes& s, bool blank) {
    Glyph g;
    g.advance = s.advance;
    if (blank) return g;
    // One pixel less than the advance leaves a gap between neighbours; the minimum advance of 2
    // keeps the box at least one pixel wide.
    g.width = s.advance - 1;
    g.height = s.box_height;
    // The top equals the height, so the box stands on the baseline.
    g.top = s.box_height;
    g.coverage.assign(static_cast<size_t>(g.width) * g.height, 0);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            if (x == 0 || y == 0 || x == g.width - 1 || y == g.height - 1)
                g.coverage[static_cast<size_t>(y) * g.width + x] = 255;
    return g;
}

}  // namespace

std::shared_ptr<const RasterFont> make_fallback_font(const FontRequest& request, const std::string& face_name) {
    const int em = em_for(request);
    const BoxSizes s = sizes_for(em, request.bold);
    GlyphSet glyphs;
    for (int byte = 0; byte < 256; ++byte) glyphs[byte] = box_glyph(s, byte == ' ' || byte == 0xA0);
    FontMetrics m;
    m.ascent = s.ascent;
    m.descent = s.descent;
    m.height = s.ascent + s.descent;
    m.internal_leading = std::max(0, m.height - em);
    m.ave_char_width = average_letter_width(glyphs);
    m.max_char_width = widest_advance(glyphs);
    m.weight = request.bold ? FW_BOLD : FW_NORMAL;
    m.italic = request.italic;
    m.pitch_and_family = request.pitch_and_family;
    return std::make_shared<RasterFont>(face_name, "", m, std::move(glyphs));
}

}  // namespace platform::gdi
