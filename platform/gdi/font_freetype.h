// Rasterises a host font file with FreeType into a RasterFont: monochrome hinting
// through the auto-hinter (FT_LOAD_TARGET_MONO, rendered in the mono mode), so
// every glyph pixel is fully on or off, as on the screens of the time. Owns the
// one FT_Library of the platform; used from the UI thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/gdi/font_locator.h"
#include "platform/gdi/font_raster.h"
#include "platform/gdi/font_request.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace platform::gdi {

class FreeTypeRasterizer {
public:
    FreeTypeRasterizer();
    ~FreeTypeRasterizer();
    FreeTypeRasterizer(const FreeTypeRasterizer&) = delete;
    FreeTypeRasterizer& operator=(const FreeTypeRasterizer&) = delete;

    // Null when the file cannot be opened or sized. `simulate_bold` widens every
    // glyph by a pixel, for a regular face standing in for a bold one.
    std::shared_ptr<const RasterFont> rasterize(const FontFile& file, const FontRequest& request,
                                                const std::string& face_name, bool simulate_bold = false) const;

private:
    static bool set_size(FT_FaceRec_* face, const FontRequest& request);
    static FontMetrics measure(FT_FaceRec_* face, const FontRequest& request, const GlyphSet& glyphs);
    static GlyphSet render_glyphs(FT_FaceRec_* face, bool simulate_bold);
    static Glyph render_glyph(FT_FaceRec_* face, unsigned glyph_index);

    FT_LibraryRec_* library_ = nullptr;  // null when FreeType could not start
};

}  // namespace platform::gdi
