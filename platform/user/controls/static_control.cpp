/*
 * Implements the static control's messages and painting. Messages go first to the shared basics,
 * which call back into this class, and those left over reach the switch in handle. Painting either
 * fills a plain rectangle and stops, or fills the background with the control colours and then
 * draws the icon or text on top. Changes of text, font or enabled state only invalidate the
 * window, leaving the drawing to a later paint.
 */
#include "platform/user/controls/static_control.h"

#include "platform/gdi.h"
#include "platform/user/controls/control_colors.h"
#include "platform/user/core/control_proc.h"
#include "platform/user/core/window_manager.h"

namespace platform::user {

namespace {

DWORD kind_of(const Window& w) { return w.style & 0x0F; }

}  // namespace

WNDCLASS StaticControl::window_class() {
    // The class has no background brush, so paint itself must cover the whole client area.
    return WNDCLASS{0, &control_proc<StaticControl>, 0, 0, 0, 0, LoadCursor(0, IDC_ARROW), 0, nullptr, "STATIC"};
}

StaticControl::~StaticControl() {
    if (icon_) DestroyIcon(icon_);
}

LRESULT StaticControl::handle(Window& w, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND hwnd = w.handle;
    if (std::optional<LRESULT> r = basics_.handle(w, message, wParam, lParam, *this)) return *r;
    switch (message) {
        case WM_SETTEXT: {
            // The default procedure stores the new text before the window is invalidated, so the
            // repaint shows it.
            LRESULT r = DefWindowProc(hwnd, message, wParam, lParam);
            InvalidateRect(hwnd, nullptr, TRUE);
            return r;
        }
        case WM_ENABLE:
            InvalidateRect(hwnd, nullptr, TRUE);
            return 0;
        case WM_GETDLGCODE:
            return DLGC_STATIC;
        default:
            return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

void StaticControl::font_changed(Window& w, bool redraw) {
    if (redraw) InvalidateRect(w.handle, nullptr, TRUE);
}

void StaticControl::paint(Window& w, HDC hdc, const RECT&) {
    RECT r;
    GetClientRect(w.handle, &r);
    switch (kind_of(w)) {
        case SS_BLACKRECT:
            FillRect(hdc, &r, window_manager().default_proc().system_brush(COLOR_WINDOWFRAME));
            return;
        case SS_GRAYRECT:
            FillRect(hdc, &r, window_manager().default_proc().system_brush(COLOR_BTNSHADOW));
            return;
        case SS_WHITERECT:
            FillRect(hdc, &r, window_manager().default_proc().system_brush(COLOR_WINDOW));
            return;
        default:
            break;
    }
    // This also prepares the DC's colours, so it must come before paint_text, which replaces the
    // text colour when the window is disabled.
    HBRUSH brush = control_colors(w.handle, hdc, CTLCOLOR_STATIC);
    FillRect(hdc, &r, brush);
    if (kind_of(w) == SS_ICON)
        paint_icon(w, hdc);
    else
        paint_text(w, hdc, r);
}

bool StaticControl::hollow(const std::string& text, DWORD style) const {
    const DWORD kind = style & 0x0F;
    // Rectangles and icons are never hollow, even with empty text, since they do not draw their
    // text as words.
    const bool shows_text = kind <= SS_RIGHT || kind == SS_SIMPLE || kind == SS_LEFTNOWORDWRAP;
    return shows_text && text.empty();
}

void StaticControl::paint_text(Window& w, HDC hdc, const RECT& r) const {
    UINT format = DT_EXPANDTABS;
    switch (kind_of(w)) {
        case SS_CENTER:
            format |= DT_CENTER | DT_WORDBREAK;
            break;
        case SS_RIGHT:
            format |= DT_RIGHT | DT_WORDBREAK;
            break;
        case SS_SIMPLE:
            // Assigned rather than added, so this kind alone drops DT_EXPANDTABS.
            format = DT_SINGLELINE;
            break;
        case SS_LEFTNOWORDWRAP:
            break;
        default:
            format |= DT_WORDBREAK;
            break;
    }
    if (w.style & SS_NOPREFIX) format |= DT_NOPREFIX;
    if (w.disabled_flag()) SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    HGDIOBJ old = basics_.font() ? SelectObject(hdc, basics_.font()) : 0;
    SetBkMode(hdc, TRANSPARENT);
    RECT box = r;
    DrawText(hdc, w.text.c_str(), static_cast<int>(w.text.size()), &box, format);
    if (old) SelectObject(hdc, old);
}

// The icon's opaque pixels, at the top-left corner as the old platform put it.
void StaticControl::paint_icon(Window& w, HDC hdc) const {
    WindowManager& wm = window_manager();
    // Loaded once and kept for later paints; after a failed load the handle is still 0, so the
    // next paint tries again.
    if (!icon_) icon_ = LoadIcon(w.instance, w.text.c_str());
    const host::Image* image = wm.cursors().icon_image(icon_);
    if (!image) return;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            uint32_t p = image->at(x, y);
            // Alpha is a plain cut-off without blending: 0x7F leaves the background showing, 0x80
            // draws the pixel at full strength.
            if ((p >> 24) < 0x80) continue;
            SetPixel(hdc, x, y, RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
        }
}

}  // namespace platform::user
