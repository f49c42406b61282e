/*
 * Turns a host font file into a RasterFont with FreeType. rasterize opens the face, sets its size,
 * renders one glyph per ANSI byte and then derives the metrics, in that order, because rendering
 * depends on the chosen size and the width metrics on the finished glyphs. The face is closed
 * before rasterize returns, so the resulting font holds its own copy of the pixels. A file that
 * cannot be used yields null.
 */
#include "platform/gdi/font_freetype.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "platform/kernel/codepage.h"

namespace platform::gdi {

namespace {

// The font's own hinting instructions give uneven stems at dialog sizes in the
// monochrome mode; the auto-hinter snaps them to whole pixels evenly.
constexpr FT_Int32 kLoadFlags = FT_LOAD_FORCE_AUTOHINT | FT_LOAD_TARGET_MONO | FT_LOAD_RENDER;

// FreeType gives these sizes in 64ths of a pixel. Rounding is upwards, so 640 gives 10 but 641
// gives 704 >> 6 = 11.
int pixels(FT_Pos value_26_6) { return static_cast<int>((value_26_6 + 63) >> 6); }

// The descender is negative below the baseline, hence the sign. Both parts are rounded separately,
// as in measure, so the height set_size tests is the height later reported.
int cell_height(FT_Face face) { return pixels(face->size->metrics.ascender) + pixels(-face->size->metrics.descender); }

// Copies FreeType's bitmap (1 bit per pixel, or grey for an embedded bitmap) into
// a 0/255 coverage map.
void copy_coverage(const FT_Bitmap& bitmap, Glyph& glyph) {
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.coverage.assign(static_cast<size_t>(glyph.width) * glyph.height, 0);
    const int stride = bitmap.pitch < 0 ? -bitmap.pitch : bitmap.pitch;
    for (int y = 0; y < glyph.height; ++y) {
        // A negative pitch means the rows are stored bottom first, so image row 0 is the last one
        // in the buffer.
        const int row_index = bitmap.pitch < 0 ? glyph.height - 1 - y : y;
        const unsigned char* row = bitmap.buffer + static_cast<size_t>(row_index) * stride;
        for (int x = 0; x < glyph.width; ++x) {
            // Mono rows hold the leftmost pixel in the top bit: x = 10 tests 0x20 of byte 1. Grey
            // pixels count as ink from 128 up.
            const bool on =
                bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? (row[x >> 3] & (0x80 >> (x & 7))) != 0 : row[x] >= 128;
            glyph.coverage[static_cast<size_t>(y) * glyph.width + x] = on ? 255 : 0;
        }
    }
}

// Ors a copy of the glyph shifted one pixel right onto it, one pixel wider apart.
void embolden(Glyph& g) {
    // Blank glyphs such as the space must widen too, so this comes before the early return.
    g.advance += 1;
    if (g.width == 0) return;
    std::vector<uint8_t> wider(static_cast<size_t>(g.width + 1) * g.height, 0);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            if (g.coverage[static_cast<size_t>(y) * g.width + x]) {
                wider[static_cast<size_t>(y) * (g.width + 1) + x] = 255;
                wider[static_cast<size_t>(y) * (g.width + 1) + x + 1] = 255;
            }
    // The loops above index the old map by the old width, so the width changes only once they are
    // done.
    g.width += 1;
    g.coverage = std::move(wider);
}

}  // namespace

FreeTypeRasterizer::FreeTypeRasterizer() {
    if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
}

FreeTypeRasterizer::~FreeTypeRasterizer() {
    if (library_) FT_Done_FreeType(library_);
}

std::shared_ptr<const RasterFont> FreeTypeRasterizer::rasterize(const FontFile& file, const FontRequest& request,
                                                                const std::string& face_name,
                                                                bool simulate_bold) const {
    FT_Face face = nullptr;
    // From here on an opened face must reach FT_Done_Face below, so add no early return in
    // between.
    if (!library_ || FT_New_Face(library_, file.path.c_str(), file.index, &face) != 0) return nullptr;
    std::shared_ptr<const RasterFont> font;
    if (FT_IS_SCALABLE(face) && set_size(face, request)) {
        GlyphSet glyphs = render_glyphs(face, simulate_bold);
        // Must run before the glyphs are moved into the font, since the width metrics are read
        // from them.
        const FontMetrics metrics = measure(face, request, glyphs);
        font = std::make_shared<RasterFont>(face_name, face->family_name ? face->family_name : request.family, metrics,
                                            std::move(glyphs));
    }
    FT_Done_Face(face);
    return font;
}

// A cell-height request takes the largest size whose cell still fits.
bool FreeTypeRasterizer::set_size(FT_Face face, const FontRequest& request) {
    if (request.pixels_per_em > 0) return FT_Set_Pixel_Sizes(face, 0, request.pixels_per_em) == 0;
    // Tries sizes downwards, so the first that fits is the largest. The cell is usually taller
    // than the em, so a request for 16 may settle on 13 or 14.
    for (int size = request.max_cell_height; size > 1; --size)
        if (FT_Set_Pixel_Sizes(face, 0, size) == 0 && cell_height(face) <= request.max_cell_height) return true;
    return FT_Set_Pixel_Sizes(face, 0, 1) == 0;
}

FontMetrics FreeTypeRasterizer::measure(FT_Face face, const FontRequest& request, const GlyphSet& glyphs) {
    const FT_Size_Metrics& size = face->size->metrics;
    FontMetrics m;
    m.ascent = pixels(size.ascender);
    m.descent = pixels(-size.descender);
    m.height = m.ascent + m.descent;
    // The part of the cell beyond the em: an 11-pixel em in a 13-pixel cell leaves 2.
    m.internal_leading = std::max(0, m.height - static_cast<int>(size.y_ppem));
    m.external_leading = std::max(0, pixels(size.height) - m.height);
    m.ave_char_width = average_letter_width(glyphs);
    m.max_char_width = widest_advance(glyphs);
    m.weight = request.bold ? FW_BOLD : FW_NORMAL;
    m.italic = request.italic;
    m.pitch_and_family = request.pitch_and_family;
    return m;
}

GlyphSet FreeTypeRasterizer::render_glyphs(FT_Face face, bool simulate_bold) {
    GlyphSet glyphs;
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t code_point = kernel::ansi_to_unicode(static_cast<unsigned char>(byte));
        // Index 0 is the font's default glyph, drawn for whatever the font lacks.
        glyphs[byte] = render_glyph(face, FT_Get_Char_Index(face, code_point));
    }
    if (simulate_bold)
        for (Glyph& g : glyphs) embolden(g);
    return glyphs;
}

Glyph FreeTypeRasterizer::render_glyph(FT_Face face, unsigned glyph_index) {
    Glyph glyph;
    // A glyph that fails to load is replaced by the default glyph; if that fails too, the result
    // is empty with no advance.
    if (FT_Load_Glyph(face, glyph_index, kLoadFlags) != 0 && FT_Load_Glyph(face, 0, kLoadFlags) != 0) return glyph;
    const FT_GlyphSlot slot = face->glyph;
    copy_coverage(slot->bitmap, glyph);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    // Rounds to the nearest pixel, unlike pixels(): 415 gives 6 and 416 gives 7.
    glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    return glyph;
}

}  // namespace platform::gdi
