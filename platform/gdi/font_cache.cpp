#include "platform/gdi/font_cache.h"

#include <cstring>

#include "platform/gdi/font_fallback.h"

namespace platform::gdi {

namespace {

// The face name is part of the key although two names may map to one host family, because a font
// reports the name it was asked for.
std::string cache_key(const FontRequest& r, const std::string& face_name) {
    return face_name + '\n' + r.family + '\n' + std::to_string(r.pixels_per_em) + '/' +
           std::to_string(r.max_cell_height) + (r.bold ? "b" : "") + (r.italic ? "i" : "");
}

}  // namespace

std::shared_ptr<const Font> FontCache::open(const LOGFONT& logical) {
    const std::string face_name(logical.lfFaceName, strnlen(logical.lfFaceName, LF_FACESIZE));
    const FontRequest request = make_font_request(logical);
    std::shared_ptr<const Font>& slot = fonts_[cache_key(request, face_name)];
    if (slot) return slot;
    // The local copy raises the use count to 2, so trim cannot erase the new font. The slot
    // reference must not be used after trim.
    std::shared_ptr<const Font> font = slot = make(request, face_name);
    trim();
    return font;
}

void FontCache::trim() {
    if (fonts_.size() <= kKept) return;
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        // A count of 1 means only the map holds the font. Fonts in use stay, so the map can remain
        // above kKept.
        if (it->second.use_count() == 1)
            it = fonts_.erase(it);
        else
            ++it;
    }
}

// The wanted family, then the platform's sans-serif, then the boxes.
std::shared_ptr<const Font> FontCache::make(const FontRequest& request, const std::string& face_name) const {
    if (auto font = make_from_host(request, face_name)) return font;
    FontRequest sans = request;
    sans.family = host_family_for("", VARIABLE_PITCH);
    if (auto font = make_from_host(sans, face_name)) return font;
    return make_fallback_font(request, face_name);
}

// At dialog sizes the bold face hints to one-pixel stems and does not read as
// bold; the regular face widened by a pixel does, as bold was simulated then.
std::shared_ptr<const Font> FontCache::make_from_host(const FontRequest& request, const std::string& face_name) const {
    auto file = locator_.find(request.family, request.bold, request.italic);
    auto font = file ? rasterizer_.rasterize(*file, request, face_name) : nullptr;
    // The stem of 'l' is the test: at two pixels or more the real bold face is kept. It is also
    // kept when no regular face can be rendered.
    if (!font || !request.bold || stem_width(font->glyph('l')) >= 2) return font;
    auto regular = locator_.find(request.family, false, request.italic);
    auto simulated = regular ? rasterizer_.rasterize(*regular, request, face_name, true) : nullptr;
    return simulated ? simulated : font;
}

}  // namespace platform::gdi
