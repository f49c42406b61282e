/*
 * Draws a radio button or check box from a CheckFace: draw centres the mark's box vertically at
 * the left edge, hands it to diamond or square, then lets label write the text beside it. Pressed
 * and disabled marks get a grey well instead of a white one, and disabled ones a grey mark. Pens,
 * brushes and fonts are selected out again before a function returns, so the caller's DC keeps its
 * own.
 */
#include "platform/custom_controls/check_look.h"

#include "platform/custom_controls/chisel.h"
#include "platform/gdi.h"

namespace platform::controls {

namespace {

void line(HDC hdc, POINT from, POINT to, COLORREF colour) {
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ old = SelectObject(hdc, pen);
    MoveTo(hdc, from.x, from.y);
    LineTo(hdc, to.x, to.y);
    SelectObject(hdc, old);
    DeleteObject(pen);
}

void filled_diamond(HDC hdc, int cx, int cy, int radius, COLORREF colour) {
    POINT p[4] = {{cx, cy - radius}, {cx + radius, cy}, {cx, cy + radius}, {cx - radius, cy}};
    HBRUSH brush = CreateSolidBrush(colour);
    HGDIOBJ old_brush = SelectObject(hdc, brush);
    // With no pen Polygon leaves the border undrawn; diamond adds its own edge lines over the fill
    // afterwards.
    HGDIOBJ old_pen = SelectObject(hdc, GetStockObject(NULL_PEN));
    Polygon(hdc, p, 4);
    SelectObject(hdc, old_pen);
    SelectObject(hdc, old_brush);
    DeleteObject(brush);
}

COLORREF well(const CheckFace& face) { return face.pressed || !face.enabled ? Shade::kFace : Shade::kHighlight; }

}  // namespace

void CheckLook::square(HDC hdc, const RECT& box, const CheckFace& face) {
    Chisel::fill(hdc, box, well(face));
    Chisel::sunken(hdc, box, 1);
    RECT inner = box;
    InflateRect(&inner, -1, -1);
    // A dark line along the top and left, just inside the sunken ring, deepens the hollow. Both
    // stop one pixel short of the far inner edge.
    Chisel::hline(hdc, inner.left, inner.right - 1, inner.top, Shade::kDark);
    Chisel::vline(hdc, inner.left, inner.top, inner.bottom - 1, Shade::kDark);
    if (!face.checked) return;
    COLORREF ink = face.enabled ? Shade::kDark : Shade::kShadow;
    // A tick two pixels thick: down to the lower third, then up to the right.
    for (int dy = 0; dy < 2; ++dy) {
        // LineTo leaves out its end point: the first stroke covers columns 3 and 4, and the second
        // starts at the corner (5, 8) and climbs to (9, 4). The pass with dy = 1 repeats both one
        // row lower.
        line(hdc, {box.left + 3, box.top + 6 + dy}, {box.left + 5, box.top + 8 + dy}, ink);
        line(hdc, {box.left + 5, box.top + 8 + dy}, {box.left + 10, box.top + 3 + dy}, ink);
    }
}

void CheckLook::diamond(HDC hdc, const RECT& box, const CheckFace& face) {
    // The mark size must be odd for a true centre pixel: 13 gives r = 6, so the corners lie at
    // offsets 0 and 12 of the box.
    int r = kMarkSize / 2;
    int cx = box.left + r, cy = box.top + r;
    filled_diamond(hdc, cx, cy, r, well(face));
    // Lit from the top left: the upper edges lie in shadow, the lower ones in light.
    POINT left{cx - r, cy}, top{cx, cy - r}, right{cx + r, cy}, bottom{cx, cy + r};
    line(hdc, left, top, Shade::kShadow);
    line(hdc, top, right, Shade::kShadow);
    line(hdc, {left.x + 1, left.y}, {top.x, top.y + 1}, Shade::kDark);
    line(hdc, right, bottom, Shade::kHighlight);
    line(hdc, bottom, left, Shade::kHighlight);
    if (face.checked) filled_diamond(hdc, cx, cy, 3, face.enabled ? Shade::kDark : Shade::kShadow);
}

void CheckLook::label(HDC hdc, const RECT& r, const CheckFace& face) {
    RECT text{r.left + kMarkSize + 4, r.top, r.right, r.bottom};
    HGDIOBJ old_font = face.font ? SelectObject(hdc, face.font) : 0;
    int old_mode = SetBkMode(hdc, TRANSPARENT);
    // Both branches yield the colour to restore: GetTextColor reads it unchanged, while
    // SetTextColor returns the one it replaces.
    COLORREF old_colour = face.enabled ? GetTextColor(hdc) : SetTextColor(hdc, Shade::kShadow);
    DrawText(hdc, face.text.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    if (face.focused && !face.text.empty()) {
        RECT extent = text;
        // DT_CALCRECT draws nothing and only measures. It does not centre, so the frame's top is
        // worked out from r: in a control 20 high with text 13 high, (20 - 13) / 2 - 1 = 2, and
        // the bottom is 2 + 13 + 2 = 17.
        DrawText(hdc, face.text.c_str(), -1, &extent, DT_SINGLELINE | DT_CALCRECT);
        int height = extent.bottom - extent.top;
        RECT frame{text.left - 1, (r.top + r.bottom - height) / 2 - 1, extent.right + 1, 0};
        frame.bottom = frame.top + height + 2;
        // Long text can be wider than the control; the frame is cut to the client rectangle.
        IntersectRect(&frame, &frame, &r);
        DrawFocusRect(hdc, &frame);
    }
    SetTextColor(hdc, old_colour);
    SetBkMode(hdc, old_mode);
    if (old_font) SelectObject(hdc, old_font);
}

void CheckLook::draw(HDC hdc, const RECT& r, const CheckFace& face) {
    // For a control 20 pixels high the box starts at row (20 - 13) / 2 = 3 and ends before row 16.
    int top = r.top + (r.bottom - r.top - kMarkSize) / 2;
    RECT box{r.left, top, r.left + kMarkSize, top + kMarkSize};
    if (face.radio)
        diamond(hdc, box, face);
    else
        square(hdc, box, face);
    label(hdc, r, face);
}

}  // namespace platform::controls
