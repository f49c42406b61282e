// Shapes and pixels: filled and framed rectangles, inversion, the focus
// rectangle, lines with the pen's mix mode, rectangles, ellipses and polygons
// outlined with the pen and filled with the brush, and single pixels. Every
// write goes through Blitter; coordinates here are logical.
#pragma once

#include <vector>

#include "platform/gdi/device_context.h"

namespace platform::gdi {

class Brush;

class ShapePainter {
public:
    static void fill_rect(DeviceContext& dc, const RECT& rect, const Brush& brush);
    static void frame_rect(DeviceContext& dc, const RECT& rect, const Brush& brush);
    static void invert_rect(DeviceContext& dc, const RECT& rect);
    // Every other pixel of the rectangle's edge, inverted: drawing it twice restores the pixels.
    static void focus_rect(DeviceContext& dc, const RECT& rect);
    static void line_to(DeviceContext& dc, int x, int y);
    static void rectangle(DeviceContext& dc, const RECT& rect);
    static void ellipse(DeviceContext& dc, const RECT& rect);
    static void polygon(DeviceContext& dc, const POINT* points, int count);
    static COLORREF set_pixel(DeviceContext& dc, int x, int y, COLORREF colour);
    static COLORREF get_pixel(const DeviceContext& dc, int x, int y);  // CLR_INVALID outside the target

private:
    static void stroke(DeviceContext& dc, const std::vector<POINT>& logical_path);
    static void fill_rows(DeviceContext& dc, const std::vector<RECT>& logical_rows);
};

}  // namespace platform::gdi
