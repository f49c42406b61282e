/*
 * Measures text and derives width metrics from glyphs that are already rasterised, so nothing here
 * needs the font file.
 */
#include "platform/gdi/font_raster.h"

#include <algorithm>
#include <utility>

namespace platform::gdi {

RasterFont::RasterFont(std::string face_name, std::string host_family, const FontMetrics& metrics, GlyphSet glyphs)
    : face_name_(std::move(face_name)),
      host_family_(std::move(host_family)),
      metrics_(metrics),
      glyphs_(std::move(glyphs)) {}

int RasterFont::text_width(const char* text, int count) const {
    int width = 0;
    // A plain char may be signed; the cast makes bytes from 0x80 up index glyphs 128 to 255
    // instead of going negative.
    for (int i = 0; i < count; ++i) width += glyphs_[static_cast<unsigned char>(text[i])].advance;
    return width;
}

int average_letter_width(const GlyphSet& glyphs) {
    int sum = 0;
    for (int c = 'a'; c <= 'z'; ++c) sum += glyphs[c].advance + glyphs[c - 'a' + 'A'].advance;
    // Adding half of the 52 letters rounds to nearest: a sum of 338 gives 364 / 52 = 7.
    return (sum + 26) / 52;
}

int widest_advance(const GlyphSet& glyphs) {
    int widest = 0;
    for (const Glyph& g : glyphs) widest = std::max(widest, g.advance);
    return widest;
}

int stem_width(const Glyph& glyph) {
    int widest = 0;
    for (int y = 0; y < glyph.height; ++y) {
        int run = 0;
        for (int x = 0; x < glyph.width; ++x) {
            // A blank pixel ends the run, so separate strokes in a row are not added together.
            run = glyph.coverage[static_cast<size_t>(y) * glyph.width + x] ? run + 1 : 0;
            widest = std::max(widest, run);
        }
    }
    return widest;
}

}  // namespace platform::gdi
