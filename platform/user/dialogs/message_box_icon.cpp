/*
 * Paints the message box icons with plain GDI shapes and provides the window class that shows
 * them. On WM_PAINT the class reads the kind from its window style and passes it to a drawing
 * function; that function is a parameter of the paint step, so another icon class can reuse the
 * step with its own pictures. The class has to be registered before a box with the plain look is
 * created, because that look refers to it by name.
 */
#include "platform/user/dialogs/message_box_icon.h"

#include "platform/gdi.h"
#include "platform/user/core/paint_update.h"
#include "platform/user/core/accessible_kind.h"
#include "platform/user/core/window_manager.h"

namespace platform::user {

namespace {

constexpr LPCSTR kIconClass = "#MessageBoxIcon";

void shape(HDC hdc, const RECT& r, COLORREF fill, bool round) {
    HBRUSH brush = CreateSolidBrush(fill);
    HGDIOBJ old_brush = SelectObject(hdc, brush);
    HGDIOBJ old_pen = SelectObject(hdc, GetStockObject(BLACK_PEN));
    if (round)
        Ellipse(hdc, r.left, r.top, r.right, r.bottom);
    else
        Rectangle(hdc, r.left, r.top, r.right, r.bottom);
    // The old objects go back before the brush is deleted, as GDI objects must not be deleted
    // while selected. The pen is a stock object and needs no deletion.
    SelectObject(hdc, old_pen);
    SelectObject(hdc, old_brush);
    DeleteObject(brush);
}

void triangle(HDC hdc, const RECT& r, COLORREF fill) {
    // Polygon draws on its vertices, whereas a rectangle's right and bottom edges lie outside it,
    // hence the - 1. In a 32-pixel box the corners are (16,0), (31,31) and (0,31).
    POINT p[3] = {{(r.left + r.right) / 2, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}};
    HBRUSH brush = CreateSolidBrush(fill);
    HGDIOBJ old_brush = SelectObject(hdc, brush);
    HGDIOBJ old_pen = SelectObject(hdc, GetStockObject(BLACK_PEN));
    Polygon(hdc, p, 3);
    SelectObject(hdc, old_pen);
    SelectObject(hdc, old_brush);
    DeleteObject(brush);
}

void cross(HDC hdc, const RECT& r) {
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    HGDIOBJ old = SelectObject(hdc, pen);
    // Three one-pixel lines side by side make each stroke three pixels wide. LineTo leaves out its
    // end point, so in a 32-pixel box the middle lines run from (9,9) to (22,22) and from (22,9)
    // to (9,22), mirror images of each other.
    for (int i = -1; i <= 1; ++i) {
        MoveTo(hdc, r.left + 9 + i, r.top + 9);
        LineTo(hdc, r.right - 9 + i, r.bottom - 9);
        MoveTo(hdc, r.right - 10 + i, r.top + 9);
        LineTo(hdc, r.left + 8 + i, r.bottom - 9);
    }
    SelectObject(hdc, old);
    DeleteObject(pen);
}

}  // namespace

void MessageBoxIcon::draw(HDC hdc, const RECT& r, int kind) {
    // The picture is always 32 x 32 from the top left corner, whatever the size of r.
    RECT box{r.left, r.top, r.left + 32, r.top + 32};
    switch (kind) {
        case 1:
            shape(hdc, box, RGB(255, 0, 0), true);
            cross(hdc, box);
            break;
        case 2:
            shape(hdc, {box.left + 1, box.top + 1, box.right - 1, box.bottom - 5}, RGB(255, 255, 255), true);
            draw_mark(hdc, {box.left, box.top, box.right, box.bottom - 5}, "?", RGB(0, 0, 255), 20);
            break;
        case 3:
            triangle(hdc, box, RGB(255, 255, 0));
            // The mark's area starts 8 pixels down, moving it towards the wide part of the
            // triangle.
            draw_mark(hdc, {box.left, box.top + 8, box.right, box.bottom}, "!", RGB(0, 0, 0), 20);
            break;
        case 4:
            shape(hdc, {box.left + 1, box.top + 1, box.right - 1, box.bottom - 5}, RGB(255, 255, 255), true);
            draw_mark(hdc, {box.left, box.top, box.right, box.bottom - 5}, "i", RGB(0, 0, 255), 20);
            break;
        // Kinds outside 1 to 4 draw nothing.
        default:
            break;
    }
}

void MessageBoxIcon::draw_mark(HDC hdc, RECT r, const char* text, COLORREF colour, int height) {
    HFONT font =
        CreateFont(-height, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, VARIABLE_PITCH | FF_SWISS, "Arial");
    HGDIOBJ old = SelectObject(hdc, font);
    // Without the transparent mode the text would paint a background rectangle over the sign's
    // fill.
    int mode = SetBkMode(hdc, TRANSPARENT);
    COLORREF before = SetTextColor(hdc, colour);
    DrawText(hdc, text, -1, &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
    SetTextColor(hdc, before);
    SetBkMode(hdc, mode);
    SelectObject(hdc, old);
    DeleteObject(font);
}

LRESULT MessageBoxIcon::paint(HWND hwnd, DrawIcon draw) {
    paint_update(hwnd, [&](HDC hdc) {
        RECT r;
        GetClientRect(hwnd, &r);
        // The message box template puts the icon kind into these four style bits when it creates
        // the control.
        draw(hdc, r, static_cast<int>(GetWindowLong(hwnd, GWL_STYLE) & 0x0F));
    });
    return 0;
}

LRESULT MessageBoxIcon::proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return DefWindowProc(hwnd, message, wParam, lParam);
    return paint(hwnd, &MessageBoxIcon::draw);
}

const MessageBoxLook& MessageBoxIcon::plain_look() {
    // Static storage keeps the look valid for as long as a running box points to it.
    static constexpr MessageBoxLook kLook{.icon_class = kIconClass};
    return kLook;
}

void MessageBoxIcon::register_class() {
    WNDCLASS wc{};
    wc.lpfnWndProc = proc;
    // A system colour stands in for a brush as its index plus one, so that 0 can mean no
    // background.
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kIconClass;
    register_system_class(wc);
    // The box's text says what the icon shows.
    register_accessible_kind(kIconClass, std::make_shared<NotExposed>());
}

}  // namespace platform::user
