/*
 * Connects menus to top-level windows: it creates the bar handler on demand, keeps the window's
 * top band equal to the bar's height, and routes table changes to the menu loop. install_bar() is
 * the one place where a handler is made, and both set_menu() and system_menu() go through it, so a
 * window with only a system menu has a handler too.
 */
#include "platform/user/menus/menu_manager.h"

#include "platform/user/core/window_manager.h"
#include "platform/user/menus/menu_accessible.h"
#include "platform/user/menus/menu_layout.h"
#include "platform/user/menus/menu_popup_window.h"

namespace platform::user {

// The callbacks capture this manager's address, so it must outlive their use.
MenuManager::MenuManager() {
    MenuPopupWindow::register_class();
    set_accessible_menus(std::make_shared<MenuAccessible>());
    set_menu_attacher([this](HWND hwnd, HMENU menu) { attach(hwnd, menu); });
    table_.set_change_handler([this](HMENU menu) { tracker_.menu_changed(menu); });
}

void MenuManager::attach(HWND hwnd, HMENU menu) {
    Window* w = find_window(hwnd);
    if (menu)
        set_menu(hwnd, menu, false);
    else if (w && (w->style & WS_SYSMENU))
        install_bar(hwnd, -1);  // the system menu, for Alt+Space
}

MenuBar* MenuManager::bar_of(HWND hwnd) const { return dynamic_cast<MenuBar*>(non_client_handler(hwnd)); }

MenuBar* MenuManager::install_bar(HWND hwnd, int band_top) {
    Window* w = find_window(hwnd);
    if (!w || w->is_child()) return nullptr;
    if (MenuBar* b = bar_of(hwnd)) {
        if (band_top >= 0 && band_top != w->band.top) set_non_client_top(hwnd, band_top);
        return b;
    }
    auto bar = std::make_shared<MenuBar>();
    MenuBar* raw = bar.get();
    // Starting from the present band keeps its other sides; only the top is replaced, and only
    // when a height was given.
    RECT band = w->band;
    if (band_top >= 0) band.top = band_top;
    set_non_client(hwnd, band, std::move(bar));
    return raw;
}

HMENU MenuManager::get_menu(HWND hwnd) const {
    Window* w = find_window(hwnd);
    return w && !w->is_child() ? w->menu : 0;
}

BOOL MenuManager::set_menu(HWND hwnd, HMENU menu, bool grow) {
    Window* w = find_window(hwnd);
    // Handle 0 is valid and takes the bar away, leaving a band of 0, while a nonzero handle
    // missing from the table fails.
    const Menu* m = table_.find(menu);
    if (!w || w->is_child() || (menu && !m)) return FALSE;
    // Read before install_bar(), which overwrites the band. If it goes from 0 to 20, a window 300
    // high grows to 320; removing the menu later brings it back to 300.
    int before = w->band.top;
    int after = m ? MenuLayout::bar(*m, w->width()).height : 0;
    MenuBar* bar = install_bar(hwnd, after);
    if (!bar) return FALSE;
    w->menu = menu;
    bar->set_menu(menu);
    if (grow && after != before)
        MoveWindow(hwnd, w->rect.left, w->rect.top, w->width(), w->height() + after - before, TRUE);
    redraw_non_client(hwnd);
    return TRUE;
}

void MenuManager::draw_menu_bar(HWND hwnd) {
    MenuBar* bar = bar_of(hwnd);
    Window* w = find_window(hwnd);
    if (!bar || !w) return;
    // A menu destroyed while on the bar gives height 0, so the band closes up.
    int height = table_.find(bar->menu()) ? bar->layout(hwnd).height : 0;
    if (height != w->band.top) set_non_client_top(hwnd, height);
    redraw_non_client(hwnd);
}

HMENU MenuManager::system_menu(HWND hwnd, bool revert) {
    Window* w = find_window(hwnd);
    if (!w || !(w->style & WS_SYSMENU)) return 0;
    MenuBar* bar = install_bar(hwnd, -1);
    if (!bar) return 0;
    if (revert) {
        bar->revert_system_menu();
        return 0;
    }
    return bar->system_menu();
}

}  // namespace platform::user
