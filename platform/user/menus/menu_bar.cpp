/*
 * Ties a window's frame to the menu loop: it paints the bar and turns clicks and menu keys into
 * calls on the tracker, which run the loop before they return. The menu handles are looked up in
 * the task's table at each use, so a menu destroyed elsewhere gives an empty layout and no
 * painting. The tracker sets the selected item through select(), and paint() only reads it.
 */
#include "platform/user/menus/menu_bar.h"

#include "platform/user/menus/menu_drawing.h"
#include "platform/user/menus/menu_manager.h"
#include "platform/user/menus/menu_system.h"
#include "platform/user/core/window_manager.h"

namespace platform::user {

MenuBar::~MenuBar() {
    MenuTable& table = menus().table();
    if (menu_) table.destroy(menu_);
    if (system_) table.destroy(system_);
}

HMENU MenuBar::system_menu() {
    // Looking the handle up, not just testing it for 0, also rebuilds a menu that was destroyed
    // through the table.
    if (!menus().table().find(system_)) system_ = MenuSystem::build(menus().table());
    return system_;
}

void MenuBar::revert_system_menu() {
    if (system_) menus().table().destroy(system_);
    system_ = 0;
}

void MenuBar::select(HWND hwnd, int item) {
    if (selected_ == item) return;
    selected_ = item;
    redraw_non_client(hwnd);
}

MenuLayout::Bar MenuBar::layout(HWND hwnd) const {
    const Menu* m = menus().table().find(menu_);
    Window* w = find_window(hwnd);
    if (!m || !w) return {};
    return MenuLayout::bar(*m, w->width());
}

void MenuBar::paint(HWND hwnd, HDC hdc) {
    const Menu* m = menus().table().find(menu_);
    Window* w = find_window(hwnd);
    // With no top band there is no room for a bar, as when the handler serves only the system
    // menu.
    if (!m || !w || non_client_band(hwnd).top <= 0) return;
    MenuDrawing::bar(hdc, *m, layout(hwnd), w->width(), selected_);
}

void MenuBar::mouse(HWND hwnd, UINT message, POINT p) {
    if (message != WM_LBUTTONDOWN && message != WM_RBUTTONDOWN) return;
    int item = MenuLayout::hit(layout(hwnd).items, p);
    // hit() gives -1 off the items, so a click on the empty part of the bar starts nothing.
    if (item >= 0) menus().tracker().track_bar(hwnd, item, true, false);
}

void MenuBar::key_menu(HWND hwnd, int character) {
    MenuTracker& tracker = menus().tracker();
    if (character == ' ') {
        Window* w = find_window(hwnd);
        if (w && (w->style & WS_SYSMENU)) tracker.track_system(hwnd);
        return;
    }
    const Menu* m = menus().table().find(menu_);
    if (!m || m->count() == 0) return;
    // Without a character the first item is only selected; a mnemonic also opens the item's popup
    // with its first entry selected.
    if (character == 0) {
        tracker.track_bar(hwnd, 0, false, false);
        return;
    }
    int item = m->find_mnemonic(static_cast<unsigned char>(character));
    if (item < 0) {
        MessageBeep(0);
        return;
    }
    tracker.track_bar(hwnd, item, true, true);
}

}  // namespace platform::user
