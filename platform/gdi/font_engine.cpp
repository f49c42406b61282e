/*
 * Opens logical fonts through the task's shared font cache.
 */
#include "platform/gdi/font_engine.h"

#include "platform/gdi/font_cache.h"

namespace platform::gdi {

std::shared_ptr<const Font> open_font(const LOGFONT& logical) { return fonts().open(logical); }

}  // namespace platform::gdi
