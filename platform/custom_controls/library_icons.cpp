/*
 * Paints message box signs by stacking three copies of one shape: a shadow, a lit copy and the
 * sign itself, with a letter or bar on top. outline gives the shape and sign_of the colours and
 * mark, both chosen by the same kind number. The window procedure leaves painting to the
 * platform's message box icon code, which is given draw to call.
 */
#include "platform/custom_controls/library_icons.h"

#include <vector>

#include "platform/custom_controls/chisel.h"
#include "platform/gdi.h"
#include "platform/user/dialogs/message_box_icon.h"

namespace platform::controls {

namespace {

constexpr LPCSTR kIconClass = "#LibraryMessageIcon";

std::vector<POINT> outline(int kind) {
    switch (kind) {
        case 1:
            // Corners are relative to the sign's top left and span 0 to 29. The shape is 30 wide
            // so that a shadow shifted by 2 still fits in 32 pixels.
            return {{9, 0}, {20, 0}, {29, 9}, {29, 20}, {20, 29}, {9, 29}, {0, 20}, {0, 9}};
        case 3:
            return {{14, 0}, {15, 0}, {29, 28}, {0, 28}};
        default:
            return {};  // a disc
    }
}

void sign(HDC hdc, POINT at, int kind, COLORREF fill, COLORREF edge) {
    HBRUSH brush = CreateSolidBrush(fill);
    HPEN pen = CreatePen(PS_SOLID, 1, edge);
    HGDIOBJ old_brush = SelectObject(hdc, brush);
    HGDIOBJ old_pen = SelectObject(hdc, pen);
    std::vector<POINT> p = outline(kind);
    for (POINT& q : p) q = {q.x + at.x, q.y + at.y};
    // An empty outline stands for the disc. Ellipse leaves out the right and bottom of its bounds,
    // so 30 here matches the polygons' last coordinate of 29.
    if (p.empty())
        Ellipse(hdc, at.x, at.y, at.x + 30, at.y + 30);
    else
        Polygon(hdc, p.data(), static_cast<int>(p.size()));
    SelectObject(hdc, old_pen);
    SelectObject(hdc, old_brush);
    DeleteObject(pen);
    DeleteObject(brush);
}

struct Sign {
    COLORREF fill;
    COLORREF ink;
    const char* text;  // 0: the stop bar
    int text_drop;     // the triangle's mark sits lower
};

Sign sign_of(int kind) {
    switch (kind) {
        case 1:
            return {RGB(200, 0, 0), RGB(255, 255, 255), nullptr, 0};
        case 2:
            return {RGB(0, 0, 192), RGB(255, 255, 255), "?", 0};
        case 3:
            return {RGB(255, 224, 0), RGB(0, 0, 0), "!", 4};
        default:
            return {RGB(0, 0, 192), RGB(255, 255, 255), "i", 0};
    }
}

}  // namespace

WNDCLASS LibraryIcons::window_class() {
    WNDCLASS wc{};
    wc.lpfnWndProc = proc;
    wc.lpszClassName = kIconClass;
    return wc;
}

void LibraryIcons::draw(HDC hdc, const RECT& r, int kind) {
    // Kinds outside 1 to 4 leave the DC untouched; past this check, the default case of sign_of is
    // reached by kind 4 alone.
    if (kind < 1 || kind > 4) return;
    Chisel::fill(hdc, {r.left, r.top, r.left + 32, r.top + 32}, Shade::kFace);
    Sign s = sign_of(kind);
    // The order matters: the shadow goes down first, two pixels off, and the later copies cover
    // all but its lower right rim.
    sign(hdc, {r.left + 2, r.top + 2}, kind, Shade::kShadow, Shade::kShadow);
    // The light catches the upper-left rim: the sign one pixel down and right
    // covers the rest of a lit copy.
    sign(hdc, {r.left, r.top}, kind, s.fill, Shade::kHighlight);
    sign(hdc, {r.left + 1, r.top + 1}, kind, s.fill, s.fill);
    // Only the top edge moves: with a drop of 4 the area spans rows 4 to 30 and its middle falls
    // from 15 to 17, into the wider part of the triangle.
    RECT face{r.left, r.top + s.text_drop, r.left + 30, r.top + 30};
    if (s.text)
        user::MessageBoxIcon::draw_mark(hdc, face, s.text, s.ink, 20);
    else
        Chisel::fill(hdc, {r.left + 6, r.top + 12, r.left + 24, r.top + 18}, s.ink);
}

LRESULT LibraryIcons::proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            return user::MessageBoxIcon::paint(hwnd, &LibraryIcons::draw);
        default:
            return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace platform::controls
