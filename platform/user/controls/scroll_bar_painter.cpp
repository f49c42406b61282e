/*
 * Draws a scroll bar from a finished layout, using system colour brushes and one-pixel-wide filled
 * rectangles for its lines. Painting starts with the two arrow buttons, then fills either the bare
 * track between them or the two page areas, with the thumb last. The layout supplies the part
 * rectangles, and the one thing kept between calls is the track brush, made at first need.
 */
#include "platform/user/controls/scroll_bar_painter.h"

#include <algorithm>

#include "platform/gdi.h"
#include "platform/user/controls/controls_state.h"
#include "platform/user/core/window_manager.h"

namespace platform::user {

namespace {

HBRUSH system_brush(int index) { return window_manager().default_proc().system_brush(index); }

void hline(HDC hdc, int x0, int x1, int y, int index) {
    RECT r{x0, y, x1, y + 1};
    FillRect(hdc, &r, system_brush(index));
}

void vline(HDC hdc, int x, int y0, int y1, int index) {
    RECT r{x, y0, x + 1, y1};
    FillRect(hdc, &r, system_brush(index));
}

// A checkerboard of the face and highlight colours.
HBRUSH make_track_pattern() {
    HDC screen = GetDC(0);
    HDC mem = CreateCompatibleDC(screen);
    // Made compatible with the screen DC, since a new memory DC holds a monochrome bitmap and
    // would give a pattern without colours.
    HBITMAP bits = CreateCompatibleBitmap(screen, 8, 8);
    ReleaseDC(0, screen);
    HGDIOBJ old = SelectObject(mem, bits);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) SetPixel(mem, x, y, GetSysColor((x + y) % 2 ? COLOR_BTNFACE : COLOR_BTNHIGHLIGHT));
    // The bitmap has to leave the memory DC before that DC is deleted and a brush is made from the
    // bitmap.
    SelectObject(mem, old);
    DeleteDC(mem);
    return CreatePatternBrush(bits);
}

}  // namespace

// The task's track brush, like the system brushes never deleted.
HBRUSH ScrollBarPainter::track_pattern() {
    HBRUSH& brush = scroll_track_brush();
    if (!brush) brush = make_track_pattern();
    return brush;
}

void ScrollBarPainter::raised(HDC hdc, const RECT& r) {
    FillRect(hdc, &r, system_brush(COLOR_BTNFACE));
    if (r.right - r.left < 2 || r.bottom - r.top < 2) return;
    // Right and bottom ends are exclusive, and later lines win shared corners. On a 17 by 17
    // button at 0,0 the frame colour takes row and column 16, the highlight runs from 1 to 14
    // along row and column 1, and the shadow from 1 to 15 along row and column 15.
    hline(hdc, r.left, r.right - 1, r.top, COLOR_BTNFACE);
    vline(hdc, r.left, r.top, r.bottom - 1, COLOR_BTNFACE);
    hline(hdc, r.left, r.right, r.bottom - 1, COLOR_WINDOWFRAME);
    vline(hdc, r.right - 1, r.top, r.bottom, COLOR_WINDOWFRAME);
    hline(hdc, r.left + 1, r.right - 2, r.top + 1, COLOR_BTNHIGHLIGHT);
    vline(hdc, r.left + 1, r.top + 1, r.bottom - 2, COLOR_BTNHIGHLIGHT);
    hline(hdc, r.left + 1, r.right - 1, r.bottom - 2, COLOR_BTNSHADOW);
    vline(hdc, r.right - 2, r.top + 1, r.bottom - 1, COLOR_BTNSHADOW);
}

void ScrollBarPainter::sunken(HDC hdc, const RECT& r) {
    FillRect(hdc, &r, system_brush(COLOR_BTNFACE));
    FrameRect(hdc, &r, system_brush(COLOR_BTNSHADOW));
}

// A solid arrowhead pointing to the bar's start or end, centred in the button.
void ScrollBarPainter::arrow(HDC hdc, const RECT& r, bool vertical, bool toward_start, bool pressed, bool enabled) {
    int w = r.right - r.left, h = r.bottom - r.top;
    // A 17 by 17 button gives (17 - 4) / 3 = 4 rows, 1, 3, 5 and 7 pixels wide from the tip; a
    // tiny button still gets one.
    int size = std::max(1, (std::min(w, h) - 4) / 3);  // rows of the head
    int cx = r.left + w / 2 + (pressed ? 1 : 0);
    int cy = r.top + h / 2 + (pressed ? 1 : 0);
    int index = enabled ? COLOR_WINDOWFRAME : COLOR_BTNSHADOW;
    for (int i = 0; i < size; ++i) {
        int row = toward_start ? i : size - 1 - i;  // 0 is the tip
        int offset = i - size / 2;
        if (vertical)
            hline(hdc, cx - row, cx + row + 1, cy + offset, index);
        else
            vline(hdc, cx + offset, cy - row, cy + row + 1, index);
    }
}

void ScrollBarPainter::paint(HDC hdc, const ScrollBarLayout& layout, ScrollPart pressed, bool enabled,
                             HBRUSH track_brush, const RECT* only) {
    // Empty rectangles are skipped even when `only` is null, and one that merely touches `only`
    // along an edge does not meet it.
    auto wanted = [only](const RECT& r) {
        return r.right > r.left && r.bottom > r.top &&
               (!only ||
                (r.left < only->right && only->left < r.right && r.top < only->bottom && only->top < r.bottom));
    };
    bool v = layout.vertical();
    for (ScrollPart p : {ScrollPart::LineUp, ScrollPart::LineDown}) {
        RECT r = layout.part(p);
        if (!wanted(r)) continue;
        bool down = pressed == p;
        if (down)
            sunken(hdc, r);
        else
            raised(hdc, r);
        arrow(hdc, r, v, p == ScrollPart::LineUp, down, enabled);
    }
    HBRUSH track = track_brush ? track_brush : track_pattern();
    // A disabled bar takes this path even if its layout has a thumb, so a page press is not
    // darkened there either.
    if (!enabled || !layout.has_thumb()) {
        RECT a = layout.part(ScrollPart::LineUp), b = layout.part(ScrollPart::LineDown);
        RECT whole = v ? RECT{a.left, a.bottom, a.right, b.top} : RECT{a.right, a.top, b.left, a.bottom};
        FillRect(hdc, &whole, track);
        return;
    }
    for (ScrollPart p : {ScrollPart::PageUp, ScrollPart::PageDown}) {
        RECT r = layout.part(p);
        if (wanted(r)) FillRect(hdc, &r, pressed == p ? system_brush(COLOR_WINDOWFRAME) : track);
    }
    if (wanted(layout.part(ScrollPart::Thumb))) raised(hdc, layout.part(ScrollPart::Thumb));
}

}  // namespace platform::user
