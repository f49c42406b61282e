// A font held as its 256 rasterised glyphs, one per ANSI byte, and its metrics:
// what both the FreeType rasteriser and the built-in fallback produce. Glyphs are
// made once, when the font is opened, so drawing never touches FreeType.
#pragma once

#include <array>
#include <string>

#include "platform/gdi/font_engine.h"

namespace platform::gdi {

using GlyphSet = std::array<Glyph, 256>;

class RasterFont final : public Font {
public:
    RasterFont(std::string face_name, std::string host_family, const FontMetrics& metrics, GlyphSet glyphs);

    const FontMetrics& metrics() const override { return metrics_; }
    const Glyph& glyph(unsigned char ansi) const override { return glyphs_[ansi]; }
    int text_width(const char* text, int count) const override;
    std::string face_name() const override { return face_name_; }
    std::string host_family() const override { return host_family_; }

private:
    std::string face_name_;
    std::string host_family_;
    FontMetrics metrics_;
    GlyphSet glyphs_;
};

// The average advance of 'a' to 'z' and 'A' to 'Z', rounded, and the widest
// advance: the width metrics derived from the glyphs.
int average_letter_width(const GlyphSet& glyphs);
int widest_advance(const GlyphSet& glyphs);
// The longest run of ink in any row: the stem width, for a glyph like 'l'.
int stem_width(const Glyph& glyph);

}  // namespace platform::gdi
