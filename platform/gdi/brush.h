// A brush: a solid colour, an 8-by-8 pattern taken from a bitmap, or nothing
// (the null brush, which paints nothing).
#pragma once

#include <vector>

#include "platform/gdi.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/pixel_format.h"

namespace platform::gdi {

class Bitmap;

class Brush : public GdiObject {
public:
    static constexpr ObjectKind kKind = ObjectKind::Brush;
    ObjectKind kind() const override { return kKind; }

    static Brush solid(COLORREF colour);
    static Brush null();
    // A copy of the top left 8 by 8 pixels of a bitmap; a monochrome pattern
    // draws in the context's text (0) and background (1) colours.
    static Brush pattern(Bitmap& bitmap);

    const LOGBRUSH& logical() const { return logical_; }
    bool is_null() const { return logical_.lbStyle == BS_NULL; }
    bool is_pattern() const { return logical_.lbStyle == BS_PATTERN; }
    bool pattern_is_mono() const { return pattern_mono_; }
    uint32_t pattern_rgb(int x, int y) const { return pattern_[(y & 7) * 8 + (x & 7)]; }  // 0x00RRGGBB, or 0/1

private:
    explicit Brush(LOGBRUSH logical) : logical_(logical) {}
    LOGBRUSH logical_;
    bool pattern_mono_ = false;
    std::vector<uint32_t> pattern_;
};

}  // namespace platform::gdi
