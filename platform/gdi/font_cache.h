// The platform's table of open fonts: one RasterFont per logical font (face name
// as asked, host family, size, weight, slant), made on first use and kept while
// it is in use, and the font machinery (fontconfig, FreeType) they are made
// with. Fonts no longer in use stay for a later request, up to kKept of them:
// every font renders its whole code page, so a task that asks for many sizes or
// faces must not hold them all. Used from the UI thread only.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/gdi/font_freetype.h"
#include "platform/gdi/font_locator.h"

namespace platform::gdi {

class FontCache {
public:
    static constexpr size_t kKept = 16;

    std::shared_ptr<const Font> open(const LOGFONT& logical);
    size_t size() const { return fonts_.size(); }

private:
    // Lets go of fonts that nothing else holds once more than kKept are kept.
    void trim();
    std::shared_ptr<const Font> make(const FontRequest& request, const std::string& face_name) const;
    std::shared_ptr<const Font> make_from_host(const FontRequest& request, const std::string& face_name) const;

    FontLocator locator_;
    FreeTypeRasterizer rasterizer_;
    std::map<std::string, std::shared_ptr<const Font>> fonts_;
};

// The task's open fonts.
FontCache& fonts();

}  // namespace platform::gdi
