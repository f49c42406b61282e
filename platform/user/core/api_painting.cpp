// The painting API of platform/user.h, forwarded into the window manager's painter.
#include "platform/gdi.h"
#include "platform/user.h"
#include "platform/user/core/window_manager.h"

using platform::user::Window;
using platform::user::window_manager;

namespace {

// Null for a handle that names no window; the functions below then do nothing or return zero.
Window* find(HWND hwnd) { return window_manager().windows().find(hwnd); }

}  // namespace

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
    Window* w = find(hwnd);
    return w ? window_manager().paint_manager().begin_paint(*w, ps) : 0;
}

void EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
    if (Window* w = find(hwnd)) window_manager().paint_manager().end_paint(*w, ps);
}

void InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    if (Window* w = find(hwnd)) window_manager().paint_manager().invalidate(*w, rect, erase != FALSE);
}

void ValidateRect(HWND hwnd, const RECT* rect) {
    if (Window* w = find(hwnd)) window_manager().paint_manager().validate(*w, rect);
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase) {
    Window* w = find(hwnd);
    if (!w) return FALSE;
    return window_manager().paint_manager().update_rect(*w, rect, erase != FALSE);
}

void UpdateWindow(HWND hwnd) {
    if (Window* w = find(hwnd)) window_manager().paint_manager().update_window(*w);
}

HDC GetDC(HWND hwnd) {
    Window* w = hwnd ? find(hwnd) : &window_manager().windows().desktop_window();
    return w ? window_manager().paint_manager().get_dc(*w, false) : 0;
}

HDC GetWindowDC(HWND hwnd) {
    Window* w = hwnd ? find(hwnd) : &window_manager().windows().desktop_window();
    return w ? window_manager().paint_manager().get_dc(*w, true) : 0;
}

int ReleaseDC(HWND, HDC hdc) { return window_manager().paint_manager().release_dc(hdc); }

void ScrollWindow(HWND hwnd, int, int, const RECT* scroll, const RECT* clip) {
    Window* w = find(hwnd);
    if (!w) return;
    RECT r;
    RECT client = window_manager().geometry().client_rect(*w);
    const RECT* area = scroll ? scroll : &client;
    r = *area;
    if (clip) IntersectRect(&r, &r, clip);
    window_manager().paint_manager().invalidate(*w, &r, true);
}
