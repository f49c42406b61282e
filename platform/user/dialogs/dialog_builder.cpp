#include "platform/user/dialogs/dialog_builder.h"

#include "platform/gdi.h"
#include "platform/user/core/non_client.h"
#include "platform/user/core/window_manager.h"

namespace platform::user {

// Position and size convert each by itself, so a size in units always gives
// the same pixels wherever it stands.
RECT DialogBuilder::units_rect(int x, int y, int cx, int cy) const {
    const DialogUnits& u = state_.units;
    int left = u.x_pixels(x), top = u.y_pixels(y);
    return {left, top, left + u.x_pixels(cx), top + u.y_pixels(cy)};
}

void DialogBuilder::choose_font() {
    const DLGTEMPLATE& t = *request_.tmpl;
    if ((t.style & DS_SETFONT) && t.fontFace && *t.fontFace) {
        state_.font = CreateFont(-PointsToPixels(t.fontPointSize), 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0,
                                 VARIABLE_PITCH | FF_SWISS, t.fontFace);
        state_.owns_font = state_.font != 0;
    }
    state_.units = DialogUnits::of_font(state_.font);
}

// A dialog's position counts from its owner's client area, or from the screen
// without an owner or with DS_ABSALIGN. The template's size is the client size,
// which for a top-level window here is the whole window: the desktop draws the
// caption and frame around it.
RECT DialogBuilder::window_rect() const {
    const DLGTEMPLATE& t = *request_.tmpl;
    RECT r = units_rect(t.x, t.y, t.cx, t.cy);
    Window* owner = find_window(request_.owner);
    if (owner && !(t.style & DS_ABSALIGN)) {
        POINT o = window_manager().geometry().client_origin_on_screen(*owner);
        r = Geometry::offset(r, o.x, o.y);
    }
    return r;
}

HWND DialogBuilder::make_window(std::unique_ptr<DialogWindow>& pending) {
    const DLGTEMPLATE& t = *request_.tmpl;
    LPCSTR cls = t.className ? t.className : request_.default_class ? request_.default_class : kDialogClassName;
    RECT r = window_rect();
    // A template's menu becomes the dialog's menu bar.
    HMENU menu = t.menuName && !(t.style & WS_CHILD) ? LoadMenu(request_.instance, t.menuName) : 0;
    HWND hwnd = CreateWindow(cls, t.caption ? t.caption : "", t.style & ~WS_VISIBLE, r.left, r.top, r.right - r.left,
                             r.bottom - r.top, request_.owner, menu, request_.instance,
                             reinterpret_cast<LPVOID>(request_.init));
    if (!hwnd) {
        if (menu) DestroyMenu(menu);
        return 0;
    }
    // The menu bar takes its band from the window: the client area keeps the
    // template's size.
    if (RECT band = non_client_band(hwnd); menu && band.top > 0)
        MoveWindow(hwnd, r.left, r.top, r.right - r.left, r.bottom - r.top + band.top, FALSE);
    // A class procedure that never passed a message on has not taken the state yet.
    if (Window* w = find_window(hwnd); w && pending && !w->data) w->data = std::move(pending);
    return hwnd;
}

bool DialogBuilder::make_controls(HWND dialog) {
    const DLGTEMPLATE& t = *request_.tmpl;
    for (int i = 0; i < t.itemCount; ++i) {
        const DLGITEMTEMPLATE& item = t.items[i];
        RECT r = units_rect(item.x, item.y, item.cx, item.cy);
        HWND control = CreateWindow(item.className, item.text ? item.text : "", item.style | WS_CHILD, r.left, r.top,
                                    r.right - r.left, r.bottom - r.top, dialog,
                                    static_cast<HMENU>(static_cast<WORD>(item.id)), request_.instance, nullptr);
        if (!control) return false;
        SendMessage(control, WM_SETFONT, state_.font, FALSE);
        if (state_.default_id == 0 && SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)
            state_.default_id = item.id;
    }
    return true;
}

}  // namespace platform::user
