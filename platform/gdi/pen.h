// A pen: style (solid, dotted, dashed, null), width in pixels and colour.
#pragma once

#include "platform/gdi.h"
#include "platform/gdi/gdi_object.h"

namespace platform::gdi {

class Pen : public GdiObject {
public:
    static constexpr ObjectKind kKind = ObjectKind::Pen;
    ObjectKind kind() const override { return kKind; }

    Pen(int style, int width, COLORREF colour) : style_(style), width_(width < 1 ? 1 : width), colour_(colour) {}

    int style() const { return style_; }
    int width() const { return width_; }
    COLORREF colour() const { return colour_; }
    bool is_null() const { return style_ == PS_NULL; }
    // Whether the n-th pixel along a line is drawn: dots alternate, dashes run 6 on, 2 off.
    bool draws_step(int n) const;

private:
    int style_;
    int width_;
    COLORREF colour_;
};

}  // namespace platform::gdi
