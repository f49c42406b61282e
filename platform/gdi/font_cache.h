// The platform's table of open fonts: one RasterFont per logical font (face name
// as asked, host family, size, weight, slant), made on first use and kept for the
// life of the program, and the font machinery (fontconfig, FreeType) they are
// made with. Used from the UI thread only.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/gdi/font_freetype.h"
#include "platform/gdi/font_locator.h"

namespace platform::gdi {

class FontCache {
public:
    static FontCache& instance();

    std::shared_ptr<const Font> open(const LOGFONT& logical);

private:
    std::shared_ptr<const Font> make(const FontRequest& request, const std::string& face_name) const;
    std::shared_ptr<const Font> make_from_host(const FontRequest& request, const std::string& face_name) const;

    FontLocator locator_;
    FreeTypeRasterizer rasterizer_;
    std::map<std::string, std::shared_ptr<const Font>> fonts_;
};

}  // namespace platform::gdi
