// Fonts for the graphics core: a logical font (face name, height, weight, italic)
// maps to a host font found through fontconfig and is rasterised by FreeType with
// monochrome hinting, so small dialog text is crisp. Glyphs are looked up by ANSI
// (Windows-1252) byte.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi.h"

namespace platform::gdi {

struct FontMetrics {
    int height = 0;  // ascent + descent
    int ascent = 0;
    int descent = 0;
    int internal_leading = 0;
    int external_leading = 0;
    int ave_char_width = 0;  // the average width of 'a' to 'z' and 'A' to 'Z', rounded
    int max_char_width = 0;
    int weight = FW_NORMAL;
    bool italic = false;
    BYTE pitch_and_family = VARIABLE_PITCH | FF_SWISS;
};

// One rasterised glyph: coverage 0 or 255 per pixel (monochrome), placed at
// (pen x + left, baseline - top).
struct Glyph {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    int advance = 0;
    std::vector<uint8_t> coverage;  // width * height
};

class Font {
public:
    virtual ~Font() = default;
    virtual const FontMetrics& metrics() const = 0;
    virtual const Glyph& glyph(unsigned char ansi) const = 0;  // cached
    virtual int text_width(const char* text, int count) const = 0;
    virtual std::string face_name() const = 0;  // as the program asked for it
    // The host family that renders it ("Liberation Sans"), or "" for the built-in
    // fallback used when the machine has no usable font.
    virtual std::string host_family() const = 0;
};

// Opens (or takes from the cache) the host font for a logical font. Never fails:
// an unknown face falls back to the platform's sans-serif.
std::shared_ptr<const Font> open_font(const LOGFONT& logical);

}  // namespace platform::gdi
