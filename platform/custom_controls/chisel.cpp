/*
 * Builds the edges from filled rectangles: lines are one-pixel fills, a ring is four lines, and
 * raised and sunken draw nested rings that differ only in which side gets the light.
 */
#include "platform/custom_controls/chisel.h"

#include "platform/gdi.h"

namespace platform::controls {

void Chisel::fill(HDC hdc, const RECT& r, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(hdc, &r, brush);
    DeleteObject(brush);
}

void Chisel::hline(HDC hdc, int x0, int x1, int y, COLORREF colour) { fill(hdc, {x0, y, x1, y + 1}, colour); }

void Chisel::vline(HDC hdc, int x, int y0, int y1, COLORREF colour) { fill(hdc, {x, y0, x + 1, y1}, colour); }

void Chisel::ring(HDC hdc, const RECT& r, COLORREF top_left, COLORREF bottom_right) {
    // Nesting can use up a small rectangle: one 3 pixels wide shrinks to 1, then to -1, where the
    // ring is skipped.
    if (r.right - r.left < 1 || r.bottom - r.top < 1) return;
    hline(hdc, r.left, r.right, r.top, top_left);
    vline(hdc, r.left, r.top, r.bottom, top_left);
    hline(hdc, r.left, r.right, r.bottom - 1, bottom_right);
    // Starting one row down leaves the top right pixel in the top_left colour; the bottom left one
    // has already gone to bottom_right.
    vline(hdc, r.right - 1, r.top + 1, r.bottom, bottom_right);
}

void Chisel::raised(HDC hdc, const RECT& r, int depth) {
    RECT x = r;
    for (int i = 0; i < depth; ++i, InflateRect(&x, -1, -1)) ring(hdc, x, Shade::kHighlight, Shade::kShadow);
}

void Chisel::sunken(HDC hdc, const RECT& r, int depth) {
    RECT x = r;
    for (int i = 0; i < depth; ++i, InflateRect(&x, -1, -1)) ring(hdc, x, Shade::kShadow, Shade::kHighlight);
}

}  // namespace platform::controls
