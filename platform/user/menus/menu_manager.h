// The menu module of the window manager: the table of menus, the menu loop, and
// which top-level window shows which bar and system menu. Giving a window a bar
// sets its top band to the bar's height; SetMenu also grows the window by it, so
// the client area keeps its size below the bar, while a menu given to
// CreateWindow takes its room from the window's own height. It owns no window
// state itself: the bar and system menu hang on the window as its non-client
// handler.
#pragma once

#include "platform/user.h"
#include "platform/user/menus/menu_bar.h"
#include "platform/user/menus/menu_table.h"
#include "platform/user/menus/menu_tracker.h"

namespace platform::user {

class MenuManager {
public:
    MenuManager();
    MenuManager(const MenuManager&) = delete;
    MenuManager& operator=(const MenuManager&) = delete;

    MenuTable& table() { return table_; }
    MenuTracker& tracker() { return tracker_; }

    // The window's bar handler, 0 when it has none; install_bar makes one if
    // needed and sets the top band to band_top (-1 keeps it).
    MenuBar* bar_of(HWND hwnd) const;
    MenuBar* install_bar(HWND hwnd, int band_top);

    // A new top-level window: with a menu given to CreateWindow it gets its bar,
    // and with WS_SYSMENU at least the handler that opens its system menu.
    void attach(HWND hwnd, HMENU menu);
    HMENU get_menu(HWND hwnd) const;
    BOOL set_menu(HWND hwnd, HMENU menu, bool grow);
    // Lays the bar out again (its items may have changed) and draws it.
    void draw_menu_bar(HWND hwnd);
    // 0 for a window without WS_SYSMENU, or after a revert.
    HMENU system_menu(HWND hwnd, bool revert);

private:
    MenuTable table_;
    MenuTracker tracker_;
};

// The task's menu manager (menus_state.h).
MenuManager& menus();

}  // namespace platform::user
