/*
 * Shows one popup menu in a window of its own. The window stores just the menu's handle and the
 * selected position; painting, hit testing and item rectangles each look the menu up and lay it
 * out again, so they follow changes to its items. open() sizes the window once from the layout of
 * that moment. The static methods take a window handle and reach the instance through of(),
 * answering with a neutral value when there is none.
 */
#include "platform/user/menus/menu_popup_window.h"

#include <algorithm>
#include <cstdint>

#include "platform/gdi.h"
#include "platform/user/menus/menu_drawing.h"
#include "platform/user/menus/menu_layout.h"
#include "platform/user/menus/menu_manager.h"
#include "platform/user/core/control_proc.h"
#include "platform/user/core/paint_update.h"
#include "platform/user/core/accessible_kind.h"
#include "platform/user/core/window_manager.h"

namespace platform::user {

namespace {

constexpr LPCSTR kClassName = "MenuPopup";

}  // namespace

// Undoes the cast in open(), which passes the menu's handle as a pointer-sized integer.
MenuPopupWindow::MenuPopupWindow(Window&, const CREATESTRUCT& cs)
    : menu_(static_cast<HMENU>(reinterpret_cast<uintptr_t>(cs.lpCreateParams))) {}

MenuPopupWindow* MenuPopupWindow::of(HWND popup) { return find_data<MenuPopupWindow>(popup); }

// Looked up by handle at each use, so a menu destroyed while its window is open gives null instead
// of a stale pointer.
const Menu* MenuPopupWindow::shown_menu() const { return menus().table().find(menu_); }

void MenuPopupWindow::register_class() {
    WNDCLASS wc{};
    wc.lpfnWndProc = control_proc<MenuPopupWindow>;
    wc.lpszClassName = kClassName;
    register_system_class(wc);
    // A screen reader finds the menu the window shows under the window's bar.
    register_accessible_kind(kClassName, std::make_shared<NotExposed>());
}

HWND MenuPopupWindow::open(HWND owner, HMENU menu, POINT at, int avoid_top) {
    const Menu* m = menus().table().find(menu);
    if (!m) return 0;
    MenuLayout::Popup layout = MenuLayout::popup(*m);
    const RECT& screen = window_manager().windows().desktop_window().rect;
    // The left edge has the last word, so a popup wider than the screen still shows its start. On
    // a screen 800 wide, a popup of 200 asked for at 700 moves to 600.
    int x = std::max<int>(screen.left, std::min<int>(at.x, screen.right - layout.width));
    int y = at.y;
    // With the screen's bottom at 600, a popup 100 high at 580 does not fit; with avoid_top at 560
    // it opens at 460, ending just above that line. The screen's top limits how far up it goes.
    if (y + layout.height > screen.bottom) y = std::max<int>(screen.top, avoid_top - layout.height);
    HWND popup = CreateWindow(kClassName, "", WS_POPUP, x, y, layout.width, layout.height, owner, 0, 0,
                              reinterpret_cast<LPVOID>(static_cast<uintptr_t>(menu)));
    if (!popup) return 0;
    // Shown without being activated, so the active window does not change when a menu opens.
    ShowWindow(popup, SW_SHOWNA);
    return popup;
}

void MenuPopupWindow::close(HWND popup) {
    if (of(popup)) DestroyWindow(popup);
}

HMENU MenuPopupWindow::menu(HWND popup) {
    MenuPopupWindow* d = of(popup);
    return d ? d->menu_ : 0;
}

int MenuPopupWindow::selected(HWND popup) {
    MenuPopupWindow* d = of(popup);
    return d ? d->selected_ : -1;
}

void MenuPopupWindow::select(HWND popup, int item) {
    MenuPopupWindow* d = of(popup);
    // Selecting the same item again, as repeated mouse moves may do, causes no repaint.
    if (!d || d->selected_ == item) return;
    d->selected_ = item;
    InvalidateRect(popup, nullptr, FALSE);
}

int MenuPopupWindow::hit(HWND popup, POINT screen) {
    MenuPopupWindow* d = of(popup);
    const Menu* m = d ? d->shown_menu() : nullptr;
    if (!m) return -2;
    RECT r;
    GetWindowRect(popup, &r);
    POINT p{screen.x - r.left, screen.y - r.top};
    // The right and bottom edges are outside. With the window's corner at (100, 50), the point
    // (99, 60) gives -2, while (100, 60) is on the frame, inside the window but left of the items,
    // and gives -1.
    if (p.x < 0 || p.y < 0 || p.x >= r.right - r.left || p.y >= r.bottom - r.top) return -2;
    return MenuLayout::hit(MenuLayout::popup(*m).items, p);
}

RECT MenuPopupWindow::item_on_screen(HWND popup, int item) {
    MenuPopupWindow* d = of(popup);
    const Menu* m = d ? d->shown_menu() : nullptr;
    if (!m || item < 0 || item >= m->count()) return {0, 0, 0, 0};
    RECT r;
    GetWindowRect(popup, &r);
    RECT i = MenuLayout::popup(*m).items[static_cast<size_t>(item)];
    return {i.left + r.left, i.top + r.top, i.right + r.left, i.bottom + r.top};
}

void MenuPopupWindow::paint(HWND hwnd) const {
    paint_update(hwnd, [&](HDC hdc) {
        // When the menu is gone nothing is drawn, but the update still runs through
        // paint_update().
        if (const Menu* m = shown_menu()) MenuDrawing::popup(hdc, *m, MenuLayout::popup(*m), selected_);
    });
}

LRESULT MenuPopupWindow::handle(Window& w, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND hwnd = w.handle;
    switch (message) {
        case WM_PAINT:
            paint(hwnd);
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the paint covers every pixel
        default:
            return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace platform::user
