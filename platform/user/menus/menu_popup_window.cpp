#include "platform/user/menus/menu_popup_window.h"

#include <algorithm>

#include "platform/gdi.h"
#include "platform/user/menus/menu_drawing.h"
#include "platform/user/menus/menu_layout.h"
#include "platform/user/menus/menu_manager.h"
#include "platform/user/core/paint_update.h"
#include "platform/user/core/window_manager.h"

namespace platform::user {

namespace {

constexpr LPCSTR kClassName = "MenuPopup";

struct PopupData : WindowData {
    HMENU menu = 0;
    int selected = -1;
};

PopupData* data_of(HWND popup) { return find_data<PopupData>(popup); }

const Menu* menu_of(const PopupData& d) { return menus().table().find(d.menu); }

}  // namespace

void MenuPopupWindow::register_class() {
    WNDCLASS wc{};
    wc.lpfnWndProc = proc;
    wc.lpszClassName = kClassName;
    register_system_class(wc);
}

HWND MenuPopupWindow::open(HWND owner, HMENU menu, POINT at, int avoid_top) {
    const Menu* m = menus().table().find(menu);
    if (!m) return 0;
    MenuLayout::Popup layout = MenuLayout::popup(*m);
    const RECT& screen = window_manager().windows().desktop_window().rect;
    int x = std::max<int>(screen.left, std::min<int>(at.x, screen.right - layout.width));
    int y = at.y;
    if (y + layout.height > screen.bottom) y = std::max<int>(screen.top, avoid_top - layout.height);
    HWND popup = CreateWindow(kClassName, "", WS_POPUP, x, y, layout.width, layout.height, owner, 0, 0, nullptr);
    Window* w = find_window(popup);
    if (!w) return 0;
    auto data = std::make_unique<PopupData>();
    data->menu = menu;
    w->data = std::move(data);
    ShowWindow(popup, SW_SHOWNA);
    return popup;
}

void MenuPopupWindow::close(HWND popup) {
    if (data_of(popup)) DestroyWindow(popup);
}

HMENU MenuPopupWindow::menu(HWND popup) {
    PopupData* d = data_of(popup);
    return d ? d->menu : 0;
}

int MenuPopupWindow::selected(HWND popup) {
    PopupData* d = data_of(popup);
    return d ? d->selected : -1;
}

void MenuPopupWindow::select(HWND popup, int item) {
    PopupData* d = data_of(popup);
    if (!d || d->selected == item) return;
    d->selected = item;
    InvalidateRect(popup, nullptr, FALSE);
}

int MenuPopupWindow::hit(HWND popup, POINT screen) {
    PopupData* d = data_of(popup);
    const Menu* m = d ? menu_of(*d) : nullptr;
    if (!m) return -2;
    RECT r;
    GetWindowRect(popup, &r);
    POINT p{screen.x - r.left, screen.y - r.top};
    if (p.x < 0 || p.y < 0 || p.x >= r.right - r.left || p.y >= r.bottom - r.top) return -2;
    return MenuLayout::hit(MenuLayout::popup(*m).items, p);
}

RECT MenuPopupWindow::item_on_screen(HWND popup, int item) {
    PopupData* d = data_of(popup);
    const Menu* m = d ? menu_of(*d) : nullptr;
    if (!m || item < 0 || item >= m->count()) return {0, 0, 0, 0};
    RECT r;
    GetWindowRect(popup, &r);
    RECT i = MenuLayout::popup(*m).items[static_cast<size_t>(item)];
    return {i.left + r.left, i.top + r.top, i.right + r.left, i.bottom + r.top};
}

void MenuPopupWindow::paint(HWND hwnd) {
    paint_update(hwnd, [&](HDC hdc) {
        if (PopupData* d = data_of(hwnd))
            if (const Menu* m = menu_of(*d)) MenuDrawing::popup(hdc, *m, MenuLayout::popup(*m), d->selected);
    });
}

LRESULT MenuPopupWindow::proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: paint(hwnd); return 0;
        case WM_ERASEBKGND: return 1;  // the paint covers every pixel
        default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace platform::user
