/*
 * Opens the host font on the first request and keeps it.
 */
#include "platform/gdi/font_object.h"

namespace platform::gdi {

const Font& FontObject::font() const {
    if (!font_) font_ = open_font(logical_);
    return *font_;
}

}  // namespace platform::gdi
