/*
 * Draws the OK and Cancel buttons without bitmaps. draw first has frame paint the face and its
 * edges and report the area left inside, then splits that area into a text strip at the bottom and
 * a square picture above it. The pressed offset is applied once, to the inside area, so picture
 * and label move together.
 */
#include "platform/custom_controls/library_faces.h"

#include <algorithm>

#include "platform/custom_controls/chisel.h"
#include "platform/gdi.h"
#include "platform/user.h"

namespace platform::controls {

namespace {

constexpr COLORREF kGreen = 0x00008000;
constexpr COLORREF kRed = 0x000000C0;

// A stroke `thickness` pixels wide, made of one-pixel lines side by side.
void stroke(HDC hdc, POINT a, POINT b, int thickness, COLORREF colour, bool sideways) {
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ old = SelectObject(hdc, pen);
    for (int i = 0; i < thickness; ++i) {
        // The copies are shifted along one axis only: downwards for the check mark, to the right
        // for the steep bars of the cross, so that the strokes gain width in either case.
        int dx = sideways ? i : 0, dy = sideways ? 0 : i;
        MoveTo(hdc, a.x + dx, a.y + dy);
        LineTo(hdc, b.x + dx, b.y + dy);
    }
    SelectObject(hdc, old);
    DeleteObject(pen);
}

}  // namespace

bool LibraryFaces::has_face(int id) { return id == IDOK || id == IDCANCEL; }

void LibraryFaces::frame(HDC hdc, const RECT& r, const FaceState& state, RECT& inside) {
    Chisel::fill(hdc, r, Shade::kFace);
    RECT x = r;
    // The default button's second outline pixel moves the edges and the contents inwards by one
    // more on each side.
    int outline = state.is_default ? 2 : 1;
    for (int i = 0; i < outline; ++i, InflateRect(&x, -1, -1)) {
        HBRUSH dark = CreateSolidBrush(Shade::kDark);
        FrameRect(hdc, &x, dark);
        DeleteObject(dark);
    }
    if (state.pressed) {
        Chisel::vline(hdc, x.left, x.top, x.bottom, Shade::kShadow);
        Chisel::hline(hdc, x.left, x.right, x.top, Shade::kShadow);
    } else {
        Chisel::raised(hdc, x, 2);
    }
    inside = x;
    // The inset is 2 whether pressed or not, so the contents keep their size and only shift. A
    // plain button 40 wide has its outline at 0 and 39, x from 1 to 39 and inside from 3 to 37, or
    // 4 to 38 when pressed.
    InflateRect(&inside, -2, -2);
    if (state.pressed) OffsetRect(&inside, 1, 1);
}

void LibraryFaces::check_mark(HDC hdc, const RECT& box, COLORREF colour) {
    int w = box.right - box.left, h = box.bottom - box.top;
    // In a box 18 x 18 at the origin the mark runs from (0, 9) down to (6, 17), then up to (17,
    // 0).
    POINT start{box.left, box.top + h / 2}, low{box.left + w / 3, box.bottom - 1}, end{box.right - 1, box.top};
    stroke(hdc, start, low, 3, colour, false);
    stroke(hdc, low, end, 3, colour, false);
}

void LibraryFaces::cross(HDC hdc, const RECT& box, COLORREF colour) {
    stroke(hdc, {box.left, box.top}, {box.right - 2, box.bottom}, 3, colour, true);
    // Starting at right - 3 lets the three lines fill the last three columns of the top row. The
    // end lies on row box.bottom, which LineTo leaves out, so the stroke stops on the box's last
    // row.
    stroke(hdc, {box.right - 3, box.top}, {box.left - 1, box.bottom}, 3, colour, true);
}

void LibraryFaces::label(HDC hdc, const RECT& area, const char* text, const FaceState& state) {
    HGDIOBJ old_font = state.font ? SelectObject(hdc, state.font) : 0;
    int old_mode = SetBkMode(hdc, TRANSPARENT);
    COLORREF old_colour = SetTextColor(hdc, state.enabled ? Shade::kDark : Shade::kShadow);
    RECT r = area;
    DrawText(hdc, text, -1, &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
    if (state.focused || state.pressed) {
        RECT extent = area;
        DrawText(hdc, text, -1, &extent, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
        int tw = extent.right - extent.left, th = extent.bottom - extent.top;
        // The measured extent is not centred, so the rectangle is placed by hand: for text 14 wide
        // in an area from 0 to 40, the left is (40 - 14) / 2 - 2 = 11 and the right 11 + 14 + 4 =
        // 29.
        RECT focus{(area.left + area.right - tw) / 2 - 2, (area.top + area.bottom - th) / 2 - 1, 0, 0};
        focus.right = focus.left + tw + 4;
        focus.bottom = focus.top + th + 2;
        IntersectRect(&focus, &focus, &area);
        DrawFocusRect(hdc, &focus);
    }
    SetTextColor(hdc, old_colour);
    SetBkMode(hdc, old_mode);
    if (old_font) SelectObject(hdc, old_font);
}

void LibraryFaces::draw(HDC hdc, const RECT& r, int id, const FaceState& state) {
    RECT inside;
    frame(hdc, r, state, inside);
    TEXTMETRIC tm{};
    // Selected only to measure the label's height, which the layout needs before anything is
    // written; label selects the font again for itself.
    HGDIOBJ old_font = state.font ? SelectObject(hdc, state.font) : 0;
    GetTextMetrics(hdc, &tm);
    if (old_font) SelectObject(hdc, old_font);
    RECT text{inside.left, inside.bottom - tm.tmHeight - 2, inside.right, inside.bottom};
    // The picture: a square in the space above the label.
    int room = std::max(0, text.top - inside.top - 2);
    // The smaller dimension sets the square: with 20 rows of room and an inside width of 34, the
    // side is min(20, 30) = 20. room is held at zero when the label takes all the height.
    int side = std::min(room, inside.right - inside.left - 4);
    int left = (inside.left + inside.right - side) / 2;
    RECT box{left, inside.top + 1 + (room - side) / 2, left + side, inside.top + 1 + (room - side) / 2 + side};
    COLORREF grey = Shade::kShadow;
    // Any other identifier gets the cross and "Cancel", so has_face must have accepted id
    // beforehand.
    if (id == IDOK)
        check_mark(hdc, box, state.enabled ? kGreen : grey);
    else
        cross(hdc, box, state.enabled ? kRed : grey);
    label(hdc, text, id == IDOK ? "OK" : "Cancel", state);
}

}  // namespace platform::controls
