#include "platform/user/controls/control_colors.h"

#include "platform/gdi.h"
#include "platform/user/core/window_manager.h"

namespace platform::user {

namespace {

// Edit fields and lists are white paper; everything else sits on the grey face.
bool on_paper(WORD kind) { return kind == CTLCOLOR_EDIT || kind == CTLCOLOR_LISTBOX; }

}  // namespace

HBRUSH own_control_colors(HDC hdc, WORD kind) {
    int back = on_paper(kind) ? COLOR_WINDOW : kind == CTLCOLOR_SCROLLBAR ? COLOR_SCROLLBAR : COLOR_BTNFACE;
    SetTextColor(hdc, GetSysColor(on_paper(kind) ? COLOR_WINDOWTEXT : COLOR_BTNTEXT));
    SetBkColor(hdc, GetSysColor(back));
    return window_manager().default_proc().system_brush(back);
}

HBRUSH control_colors(HWND control, HDC hdc, WORD kind) {
    HBRUSH own = own_control_colors(hdc, kind);
    Window* w = find_window(control);
    HWND parent = w ? w->parent : 0;
    if (!parent) return own;
    auto answer = static_cast<HBRUSH>(window_manager().send(parent, WM_CTLCOLOR, hdc, MAKELPARAM(control, kind)));
    if (answer) return answer;
    // The parent may have set colours before declining: the control's own win.
    return own_control_colors(hdc, kind);
}

}  // namespace platform::user
