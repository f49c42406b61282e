// The font used when the machine has no usable font file at all: hollow boxes
// with metrics in proportion to the requested size, so that layout and drawing go
// on (legibly wrong, never a crash).
#pragma once

#include <memory>
#include <string>

#include "platform/gdi/font_raster.h"
#include "platform/gdi/font_request.h"

namespace platform::gdi {

std::shared_ptr<const RasterFont> make_fallback_font(const FontRequest& request, const std::string& face_name);

}  // namespace platform::gdi
