// What a logical font asks of the host: which host family, style and pixel size
// render it. Pure mapping, no font files; the font cache keys on the result.
#pragma once

#include <string>

#include "platform/gdi.h"

namespace platform::gdi {

struct FontRequest {
    std::string family;  // the host family, e.g. "Liberation Sans"
    bool bold = false;
    bool italic = false;
    bool fixed_pitch = false;
    BYTE pitch_and_family = 0;  // reported in the metrics
    // Exactly one of the two is set: a size in pixels per em, or (from a positive
    // lfHeight) the cell height that the largest fitting size must not exceed.
    int pixels_per_em = 0;
    int max_cell_height = 0;

    bool operator==(const FontRequest&) const = default;
};

// The host family for a face name (case ignored) and pitch request.
std::string host_family_for(const std::string& face, BYTE pitch_and_family);

// The whole request for a logical font.
FontRequest make_font_request(const LOGFONT& logical);

}  // namespace platform::gdi
