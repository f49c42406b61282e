/*
 * Turns shapes into rectangles or lists of pixels and hands them to Blitter with a raster
 * operation. Shapes are worked out in logical coordinates, and each rectangle or pixel is mapped
 * with to_device just before drawing. Rectangle, ellipse and polygon fill their inside with the
 * context's brush through fill_rows, then draw the outline with its pen through stroke, so the
 * outline ends up on top. The fill, frame, invert and focus helpers use neither the selected pen
 * nor the selected brush.
 */
#include "platform/gdi/shape_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/gdi/blitter.h"
#include "platform/gdi/brush.h"
#include "platform/gdi/pen.h"
#include "platform/gdi/raster_op.h"

namespace platform::gdi {

namespace {

// Bit (P << 2 | S << 1 | D) of the index is the result. 0xF0 has bits 4 to 7 set, so the result is
// P; 0x55 has bits 0, 2, 4 and 6 set, so it is the inverse of D.
constexpr uint8_t kPatCopy = 0xF0;
constexpr uint8_t kDstInvert = 0x55;
constexpr COLORREF kInvalidColour = 0xFFFFFFFF;

// The pixels of a line from a to b, without b (lines join without double pixels).
void rasterise_line(std::vector<POINT>& out, POINT a, POINT b) {
    // Bresenham's method for all directions, with dy kept negative. From (0,0) to (3,1), err
    // starts at 2 and the pixels are (0,0), (1,0) and (2,1). Equal ends give no pixels.
    const int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    int err = dx + dy;
    while (a.x != b.x || a.y != b.y) {
        out.push_back(a);
        // Taken once, before err changes, because both tests must see the same value; when both
        // hold, the step is diagonal.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            a.x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            a.y += sy;
        }
    }
}

// The edge pixels of a rectangle, each once, clockwise from the top left.
std::vector<POINT> rect_outline(const RECT& r) {
    std::vector<POINT> points;
    if (r.right <= r.left || r.bottom <= r.top) return points;
    for (int x = r.left; x < r.right; ++x) points.push_back({x, r.top});
    for (int y = r.top + 1; y < r.bottom; ++y) points.push_back({r.right - 1, y});
    // A rectangle one pixel high has its only row drawn already, and one that is one pixel wide
    // its only column. Without these two tests pixels would appear twice, which matters to
    // focus_rect because it inverts them.
    if (r.bottom - 1 > r.top)
        for (int x = r.right - 2; x >= r.left; --x) points.push_back({x, r.bottom - 1});
    if (r.right - 1 > r.left)
        for (int y = r.bottom - 2; y > r.top; --y) points.push_back({r.left, y});
    return points;
}

// The region is a union, so rectangles that overlap, such as the corners of a frame, are painted
// once.
Region device_region(const DeviceContext& dc, const std::vector<RECT>& logical) {
    Region region;
    for (const RECT& r : logical) region.add(dc.to_device(r));
    return region;
}

}  // namespace

void ShapePainter::fill_rect(DeviceContext& dc, const RECT& rect, const Brush& brush) {
    if (brush.is_null()) return;
    Blitter::fill(dc, Region(dc.to_device(rect)), kPatCopy, Pattern::of_brush(brush, dc, dc.view()));
}

void ShapePainter::frame_rect(DeviceContext& dc, const RECT& r, const Brush& brush) {
    if (brush.is_null() || r.right <= r.left || r.bottom <= r.top) return;
    const std::vector<RECT> edges = {{r.left, r.top, r.right, r.top + 1},
                                     {r.left, r.bottom - 1, r.right, r.bottom},
                                     {r.left, r.top, r.left + 1, r.bottom},
                                     {r.right - 1, r.top, r.right, r.bottom}};
    Blitter::fill(dc, device_region(dc, edges), kPatCopy, Pattern::of_brush(brush, dc, dc.view()));
}

void ShapePainter::invert_rect(DeviceContext& dc, const RECT& rect) {
    // The operation does not read the pattern, so an empty one will do.
    Blitter::fill(dc, Region(dc.to_device(rect)), kDstInvert, Pattern{});
}

void ShapePainter::focus_rect(DeviceContext& dc, const RECT& rect) {
    std::vector<POINT> dots;
    const std::vector<POINT> edge = rect_outline(rect);
    for (size_t i = 0; i < edge.size(); ++i) {
        // Draws every second pixel, counted from the rectangle's own corner: for a corner at
        // (10,10), (10,10) and (12,10) are dots and (11,10) is not. The same rectangle therefore
        // gives the same dots again, and a second call removes the first.
        if ((edge[i].x - rect.left + edge[i].y - rect.top) % 2 == 0) dots.push_back(dc.to_device(edge[i].x, edge[i].y));
    }
    Blitter::plot(dc, dots, kDstInvert, 0);
}

void ShapePainter::stroke(DeviceContext& dc, const std::vector<POINT>& path) {
    const Pen& pen = dc.pen();
    if (pen.is_null()) return;
    std::vector<POINT> pixels;
    // Places the square pen around the path pixel: width 3 covers offsets -1 to 1, while width 2
    // covers -1 and 0 and so leans up and left.
    const int half = pen.width() / 2;
    for (size_t i = 0; i < path.size(); ++i) {
        // The index in the path is the dash position, so the order of the path's pixels decides
        // where gaps fall. Sorting below is harmless because the gaps are already chosen.
        if (!pen.draws_step(static_cast<int>(i))) continue;
        for (int oy = 0; oy < pen.width(); ++oy)
            for (int ox = 0; ox < pen.width(); ++ox)
                pixels.push_back(dc.to_device(path[i].x + ox - half, path[i].y + oy - half));
    }
    if (pen.width() > 1) {
        // Wide pens overlap themselves; each pixel must be mixed once.
        std::sort(pixels.begin(), pixels.end(), [](POINT a, POINT b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
        // std::unique drops only neighbouring duplicates, so it depends on the sort above.
        pixels.erase(
            std::unique(pixels.begin(), pixels.end(), [](POINT a, POINT b) { return a.x == b.x && a.y == b.y; }),
            pixels.end());
    }
    const uint32_t sample = PixelFormat::sample_of(dc.view(), PixelFormat::rgb_of(pen.colour()));
    Blitter::plot(dc, pixels, RasterOp::from_rop2(dc.rop2()), sample);
}

void ShapePainter::fill_rows(DeviceContext& dc, const std::vector<RECT>& rows) {
    const Brush& brush = dc.brush();
    if (brush.is_null() || rows.empty()) return;
    Blitter::fill(dc, device_region(dc, rows), kPatCopy, Pattern::of_brush(brush, dc, dc.view()));
}

void ShapePainter::line_to(DeviceContext& dc, int x, int y) {
    std::vector<POINT> path;
    rasterise_line(path, dc.pen_position(), {x, y});
    stroke(dc, path);
    // The position moves even when a null pen draws nothing. The end pixel is left out, and a
    // following line starts with it.
    dc.set_pen_position({x, y});
}

void ShapePainter::rectangle(DeviceContext& dc, const RECT& r) {
    if (dc.pen().is_null()) {
        // Without a pen the right and bottom edges are left out: {0,0,10,10} fills columns and
        // rows 0 to 8.
        fill_rows(dc, {{r.left, r.top, r.right - 1, r.bottom - 1}});
        return;
    }
    // The fill stays one pixel inside the outline: {0,0,10,10} fills 1 to 8, with the outline on 0
    // and 9.
    fill_rows(dc, {{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}});
    stroke(dc, rect_outline(r));
}

void ShapePainter::ellipse(DeviceContext& dc, const RECT& r) {
    // The centre is measured in pixel numbers, hence the -1: for left 0 and right 10, cx is 4.5
    // and rx is 5, so pixel 0 lies at -0.9, inside, and pixel -1 at -1.1, outside.
    const double cx = (r.left + r.right - 1) / 2.0, cy = (r.top + r.bottom - 1) / 2.0;
    const double rx = std::max((r.right - r.left) / 2.0, 0.5), ry = std::max((r.bottom - r.top) / 2.0, 0.5);
    auto inside = [&](int x, int y) {
        const double u = (x - cx) / rx, v = (y - cy) / ry;
        return u * u + v * v <= 1.0;
    };
    std::vector<RECT> interior;
    std::vector<POINT> outline;
    const bool outlined = !dc.pen().is_null();
    for (int y = r.top; y < r.bottom; ++y) {
        int start = -1;
        for (int x = r.left; x <= r.right; ++x) {
            const bool in = x < r.right && inside(x, y);
            // An edge pixel is inside but has at least one of its four neighbours outside. With a
            // null pen there are none, so the fill reaches the rim.
            const bool edge =
                in && outlined && (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1));
            if (edge) outline.push_back({x, y});
            const bool fill = in && !edge;
            if (fill && start < 0) start = x;
            if (!fill && start >= 0) {
                interior.push_back({start, y, x, y + 1});
                start = -1;
            }
        }
    }
    fill_rows(dc, interior);
    stroke(dc, outline);
}

void ShapePainter::polygon(DeviceContext& dc, const POINT* points, int count) {
    if (count < 2) return;
    int top = points[0].y, bottom = points[0].y;
    for (int i = 0; i < count; ++i) {
        top = std::min(top, points[i].y);
        bottom = std::max(bottom, points[i].y);
    }
    // Alternate filling: pixel centres between odd and even edge crossings are inside.
    std::vector<RECT> rows;
    for (int y = top; y < bottom; ++y) {
        // Sampling at half heights means the line never passes through a vertex, as those have
        // whole coordinates.
        const double yc = y + 0.5;
        std::vector<double> crossings;
        for (int i = 0; i < count; ++i) {
            const POINT a = points[i], b = points[(i + 1) % count];
            // Skips edges with both ends on the same side of the line. That includes horizontal
            // ones, so the division below never has a zero divisor.
            if ((a.y <= yc) == (b.y <= yc)) continue;
            crossings.push_back(a.x + (yc - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // Rounds to the first pixel whose centre is at or right of the crossing. For (0,0),
            // (4,0), (0,4), row 0 crosses at 0 and 3.5, giving x0 = 0 and x1 = 3, so pixels 0 to 2
            // are filled. Shapes sharing an edge thus neither overlap nor leave a gap there.
            const int x0 = static_cast<int>(std::ceil(crossings[i] - 0.5));
            const int x1 = static_cast<int>(std::ceil(crossings[i + 1] - 0.5));
            if (x1 > x0) rows.push_back({x0, y, x1, y + 1});
        }
    }
    fill_rows(dc, rows);
    std::vector<POINT> path;
    // The modulo closes the shape. Each edge omits its last pixel, which the next one starts with,
    // and dashes run on across corners because all edges share one path.
    for (int i = 0; i < count; ++i) rasterise_line(path, points[i], points[(i + 1) % count]);
    stroke(dc, path);
}

COLORREF ShapePainter::set_pixel(DeviceContext& dc, int x, int y, COLORREF colour) {
    const PixelView view = dc.view();
    const uint32_t sample = PixelFormat::sample_of(view, PixelFormat::rgb_of(colour));
    const POINT p = dc.to_device(x, y);
    if (!dc.clip().contains(p.x, p.y)) return kInvalidColour;
    Blitter::plot(dc, {p}, kPatCopy, sample);
    // Returns the colour the target can really hold, which may differ from the one asked for: on a
    // 16-colour target it is a palette entry.
    return PixelFormat::colorref_of(PixelFormat::rgb_of_sample(view, sample));
}

COLORREF ShapePainter::get_pixel(const DeviceContext& dc, int x, int y) {
    const PixelView view = dc.view();
    const POINT p = dc.to_device(x, y);
    // Checks the bitmap's bounds, not the clip region, so clipped pixels can still be read.
    if (!view.pixels || p.x < 0 || p.y < 0 || p.x >= view.width || p.y >= view.height) return kInvalidColour;
    return PixelFormat::colorref_of(PixelFormat::rgb_of_sample(view, view.row(p.y)[p.x]));
}

}  // namespace platform::gdi
