#include "platform/user/controls/control_basics.h"

#include "platform/user/core/focus.h"

namespace platform::user {

void ControlBasics::Control::font_changed(Window& w, bool redraw) {
    if (redraw) InvalidateRect(w.handle, nullptr, FALSE);
}

void ControlBasics::Control::focus_changed(Window& w, bool) { InvalidateRect(w.handle, nullptr, FALSE); }

std::optional<LRESULT> ControlBasics::handle(Window& w, UINT message, WPARAM wParam, LPARAM lParam, Control& control) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC hdc = BeginPaint(w.handle, &ps);
            control.paint(w, hdc, ps.rcPaint);
            EndPaint(w.handle, &ps);
            return 0;
        }
        case WM_ERASEBKGND:
            return 1;
        case WM_SETFONT:
            if (!takes_.font) break;
            font_ = static_cast<HFONT>(wParam);
            control.font_changed(w, LOWORD(lParam) != 0);
            return 0;
        case WM_GETFONT:
            if (!takes_.font) break;
            return font_;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            if (!takes_.focus) break;
            set_focus(w, message == WM_SETFOCUS, control);
            return 0;
        default:
            break;
    }
    return std::nullopt;
}

// The control reacts (and tells its parent) before the dialog hears of it. The
// parent may have destroyed the control by then: nothing of it is used after.
void ControlBasics::set_focus(Window& w, bool focused, Control& control) {
    focused_ = focused;
    const HWND hwnd = w.handle;
    control.focus_changed(w, focused);
    if (focused) note_dialog_focus(hwnd);
}

}  // namespace platform::user
