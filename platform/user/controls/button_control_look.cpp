/*
 * Draws the button kinds onto a device context from a ButtonFace, keeping nothing between calls.
 * Push buttons get a frame, a bevel and a centred label; check boxes and radio buttons share one
 * path that sets the mark pixel by pixel and then writes the label beside it; a group box gets its
 * frame first and its caption over that. Coordinates depend on GDI leaving out the end point of a
 * line and the right and bottom edges of a rectangle, hence the many additions and subtractions of
 * 1.
 */
#include "platform/user/controls/button_control_look.h"

#include <algorithm>

#include "platform/gdi.h"

namespace platform::user {

namespace {

COLORREF sys(int index) { return GetSysColor(index); }

void fill(HDC hdc, const RECT& r, COLORREF colour) {
    HBRUSH b = CreateSolidBrush(colour);
    FillRect(hdc, &r, b);
    DeleteObject(b);
}

// The classic tick, 7 by 7, drawn inside the box.
constexpr const char* kTick[] = {"......X", ".....XX", "X...XXX", "XX.XXX.", "XXXXX..", ".XXX...", "..X...."};

}  // namespace

void ButtonLook::line(HDC hdc, int x0, int y0, int x1, int y1, int colour_index) {
    HPEN pen = CreatePen(PS_SOLID, 1, sys(colour_index));
    HGDIOBJ old = SelectObject(hdc, pen);
    MoveTo(hdc, x0, y0);
    LineTo(hdc, x1, y1);
    // The pen has to be out of the device context before it is deleted, so the old one goes back
    // first.
    SelectObject(hdc, old);
    DeleteObject(pen);
}

void ButtonLook::label(HDC hdc, RECT r, const ButtonFace& face, UINT format, bool focus_frame) {
    // Without a font the one already in the device context is used, and old stays 0 so that
    // nothing is put back.
    HGDIOBJ old = face.font ? SelectObject(hdc, face.font) : 0;
    SetBkMode(hdc, TRANSPARENT);
    if (!face.enabled) SetTextColor(hdc, sys(COLOR_GRAYTEXT));
    // DT_CALCRECT changes the rectangle and draws nothing, so it works on a copy and r stays
    // available for the centring.
    RECT measured = r;
    DrawText(hdc, face.text.c_str(), static_cast<int>(face.text.size()), &measured, format | DT_CALCRECT);
    int w = measured.right - measured.left, h = measured.bottom - measured.top;
    RECT at = r;
    // In a rectangle from 0 to 100, text 40 wide runs from 30 to 70. Text 120 wide starts at -10,
    // overhanging equally on both sides.
    if (format & DT_CENTER) at.left = r.left + (r.right - r.left - w) / 2;
    at.top = r.top + (r.bottom - r.top - h) / 2;
    at.right = at.left + w;
    at.bottom = at.top + h;
    DrawText(hdc, face.text.c_str(), static_cast<int>(face.text.size()), &at, format & ~(DT_CENTER | DT_VCENTER));
    if (old) SelectObject(hdc, old);
    if (focus_frame && face.focused && !face.text.empty()) {
        RECT f{at.left - 1, at.top, at.right + 1, at.bottom};
        // Keeps the focus frame inside the label's area when the text is wider or taller than
        // that.
        IntersectRect(&f, &f, &r);
        DrawFocusRect(hdc, &f);
    }
}

// Outline with the corners cut, then the bevel: highlight above and to the left,
// two pixels of shadow below and to the right; pressed, the face sinks under a
// single shadow line and the label moves down and right by one.
void ButtonLook::push_button(HDC hdc, const RECT& r, const ButtonFace& face) {
    // rt and b are the last pixels inside the rectangle, not its excluded edges.
    int l = r.left, t = r.top, rt = r.right - 1, b = r.bottom - 1;
    fill(hdc, r, sys(COLOR_BTNFACE));
    int outline = face.is_default ? 2 : 1;
    for (int i = 0; i < outline; ++i) {
        // Only the outermost ring loses its corners. With l = 0 and rt = 9 its top line covers 1
        // to 8; the second ring of a default button also covers 1 to 8, but with its corners
        // filled.
        int cut = i == 0 ? 1 : 0;
        line(hdc, l + i + cut, t + i, rt - i - cut + 1, t + i, COLOR_WINDOWFRAME);
        line(hdc, l + i + cut, b - i, rt - i - cut + 1, b - i, COLOR_WINDOWFRAME);
        line(hdc, l + i, t + i + cut, l + i, b - i - cut + 1, COLOR_WINDOWFRAME);
        line(hdc, rt - i, t + i + cut, rt - i, b - i - cut + 1, COLOR_WINDOWFRAME);
    }
    int il = l + outline, it = t + outline, ir = rt - outline, ib = b - outline;
    // Leaves two pixels free inside the bevel area on each side, the width of the raised button's
    // shadow.
    RECT text{il + 2, it + 2, ir - 1, ib - 1};
    if (face.pressed) {
        line(hdc, il, it, ir + 1, it, COLOR_BTNSHADOW);
        line(hdc, il, it, il, ib + 1, COLOR_BTNSHADOW);
        OffsetRect(&text, 1, 1);
    } else {
        // The highlight stops one pixel short of ir and ib, so the top right and bottom left
        // corners belong to the shadow.
        line(hdc, il, it, ir, it, COLOR_BTNHIGHLIGHT);
        line(hdc, il, it, il, ib, COLOR_BTNHIGHLIGHT);
        line(hdc, ir, it, ir, ib + 1, COLOR_BTNSHADOW);
        line(hdc, il, ib, ir + 1, ib, COLOR_BTNSHADOW);
        line(hdc, ir - 1, it + 1, ir - 1, ib, COLOR_BTNSHADOW);
        line(hdc, il + 1, ib - 1, ir, ib - 1, COLOR_BTNSHADOW);
    }
    SetTextColor(hdc, sys(COLOR_BTNTEXT));
    label(hdc, text, face, DT_CENTER | DT_SINGLELINE, true);
}

// The box or the circle: shadow then black above-left, highlight then face
// below-right, white inside (face while pressed or disabled).
void ButtonLook::mark(HDC hdc, const RECT& r, const ButtonFace& face, bool round) {
    int size = round ? 12 : kBoxSize;
    int x0 = face.text_left ? r.right - size : r.left;
    int y0 = r.top + (r.bottom - r.top - size) / 2;
    COLORREF inside = face.pressed || !face.enabled ? sys(COLOR_BTNFACE) : sys(COLOR_WINDOW);
    COLORREF ink = face.enabled ? sys(COLOR_WINDOWTEXT) : sys(COLOR_GRAYTEXT);
    // The centre falls between pixels when the size is even: 5.5 for the circle of 12.
    double c = (size - 1) / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double d2 = (x - c) * (x - c) + (y - c) * (y - c);
            int ring = 2;
            // Compares squared distances with radii 6, 5 and 4. In row 5, x = 0 gives 30.5 and
            // ring 0, x = 1 gives 20.5 and ring 1, x = 2 gives 12.5 and the inside. The corner (0,
            // 0) gives 60.5 and is left unpainted.
            if (round)
                ring = d2 > 36 ? -1 : d2 > 25 ? 0 : d2 > 16 ? 1 : 2;
            else
                ring = std::min({x, y, size - 1 - x, size - 1 - y, 2});
            if (ring < 0) continue;
            bool upper_left = round ? x + y < size - 1 : (x < size - 1 - ring && y < size - 1 - ring);
            COLORREF colour = inside;
            if (ring == 0)
                colour = upper_left ? sys(COLOR_BTNSHADOW) : sys(COLOR_BTNHIGHLIGHT);
            else if (ring == 1)
                colour = upper_left ? sys(COLOR_WINDOWFRAME) : sys(COLOR_BTNFACE);
            // The limit of 2.5 yields a dot four pixels across without its corners: (4, 5) is
            // exactly 2.5 away in squared distance, (4, 4) is 4.5.
            bool dot = round && face.check && d2 <= 2.5;
            // The range tests must precede the lookup, since they keep both kTick indexes within 0
            // to 6.
            bool tick = !round && face.check && x >= 3 && x < 10 && y >= 3 && y < 10 && kTick[y - 3][x - 3] == 'X';
            // A check value of 2, the third state, gets the same tick in the shadow colour.
            if (dot || tick) colour = face.check == 2 ? sys(COLOR_BTNSHADOW) : ink;
            SetPixel(hdc, x0 + x, y0 + y, colour);
        }
}

void ButtonLook::check_box(HDC hdc, const RECT& r, const ButtonFace& face) { marked(hdc, r, face, false); }

void ButtonLook::radio_button(HDC hdc, const RECT& r, const ButtonFace& face) { marked(hdc, r, face, true); }

// The mark, and beside it the text (on the left with BS_LEFTTEXT).
void ButtonLook::marked(HDC hdc, const RECT& r, const ButtonFace& face, bool round) {
    mark(hdc, r, face, round);
    RECT text = r;
    if (face.text_left)
        text.right -= kBoxSize + 4;
    else
        text.left += kBoxSize + 4;
    // The text offset uses kBoxSize for the circle as well, so labels of check boxes and radio
    // buttons line up.
    label(hdc, text, face, DT_LEFT | DT_SINGLELINE, true);
}

// An etched frame from the middle of the caption's line down; the caption sits
// on the background, breaking the top edge.
void ButtonLook::group_box(HDC hdc, const RECT& r, const ButtonFace& face) {
    // The height must be measured in the caption's own font. A tmHeight of 16 puts the top edge 8
    // pixels below r.top.
    HGDIOBJ old = face.font ? SelectObject(hdc, face.font) : 0;
    TEXTMETRIC tm{};
    GetTextMetrics(hdc, &tm);
    if (old) SelectObject(hdc, old);
    int top = r.top + tm.tmHeight / 2;
    int rt = r.right - 1, b = r.bottom - 1;
    line(hdc, r.left, top, rt, top, COLOR_BTNSHADOW);
    line(hdc, r.left, top, r.left, b, COLOR_BTNSHADOW);
    line(hdc, r.left, b - 1, rt, b - 1, COLOR_BTNSHADOW);
    line(hdc, rt - 1, top, rt - 1, b, COLOR_BTNSHADOW);
    // The highlight runs one pixel right of and below the shadow, which makes the frame look like
    // a groove.
    line(hdc, r.left + 1, top + 1, rt - 1, top + 1, COLOR_BTNHIGHLIGHT);
    line(hdc, r.left + 1, top + 1, r.left + 1, b - 1, COLOR_BTNHIGHLIGHT);
    line(hdc, r.left, b, rt + 1, b, COLOR_BTNHIGHLIGHT);
    line(hdc, rt, top, rt, b, COLOR_BTNHIGHLIGHT);
    if (face.text.empty()) return;
    RECT text{r.left + 8, r.top, r.right - 8, r.top + tm.tmHeight};
    HGDIOBJ f = face.font ? SelectObject(hdc, face.font) : 0;
    RECT measured = text;
    DrawText(hdc, face.text.c_str(), static_cast<int>(face.text.size()), &measured, DT_SINGLELINE | DT_CALCRECT);
    if (f) SelectObject(hdc, f);
    measured.left -= 2;
    // A caption 40 wide starting at 8 clears 6 to 50. The cap stops a long one from wiping out the
    // top right corner of the frame.
    measured.right = std::min(measured.right + 2, text.right);
    COLORREF back = GetBkColor(hdc);
    fill(hdc, measured, back);
    ButtonFace plain = face;
    plain.focused = false;
    label(hdc, text, plain, DT_LEFT | DT_SINGLELINE, false);
}

}  // namespace platform::user
