// The menu loop: a modal loop that runs while a menu is open, from the bar, the
// system menu or TrackPopupMenu. It reads the keyboard and the mouse itself
// (arrows walk, Enter chooses, Escape closes one level, a letter chooses by its
// mnemonic; moving over the bar switches popups, a click on an item chooses it,
// a click elsewhere closes) and dispatches every other message, so timers and
// posted messages go on. The owner gets WM_INITMENU when the loop starts,
// WM_INITMENUPOPUP before each popup opens (and the popup is laid out after the
// answer), WM_MENUSELECT as the selection moves, and the chosen command, posted
// after the menu has closed: WM_COMMAND, or WM_SYSCOMMAND from the system menu.
// It draws nothing itself: the bar and the popup windows show what it selects.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/user.h"

namespace platform::user {

class MenuBar;

class MenuTracker {
public:
    // From the bar of owner with `item` selected; open drops its popup down,
    // select_first also selects the popup's first item (as the keyboard does).
    void track_bar(HWND owner, int item, bool open, bool select_first);
    void track_system(HWND owner);
    void track_popup(HWND owner, HMENU popup, POINT screen);
    bool running() const { return running_; }
    // A menu's items changed: an open popup showing it is drawn again.
    void menu_changed(HMENU menu);

private:
    struct Hit {
        int level = -1;  // index into popups_, or -1 for the bar
        int item = -1;
        bool inside = false;
    };

    void start(HWND owner, HMENU root, bool system);
    void run();
    // The task's active window is still the one the loop started with (or a popup).
    bool still_active() const;
    void finish();

    void key(const MSG& msg);
    void bar_key(WPARAM vk, const MSG& msg);
    void popup_key(WPARAM vk, const MSG& msg);
    void character(unsigned char c);
    void mouse(const MSG& msg);
    void bar_mouse(UINT message, int item);
    void popup_mouse(UINT message, std::size_t level, int item);
    Hit hit(POINT screen) const;

    MenuBar* bar() const;
    HMENU bar_menu() const;
    void select_bar(int item);
    void move_bar(int step, bool reopen);
    void switch_bar(int item);
    // Opens the popup of the bar's selected item, or of item `item` of the top popup.
    void open_bar_popup(bool select_first);
    void open_submenu(int item, bool select_first);
    void open_window(HMENU menu, int position, POINT at, int avoid_top, bool select_first);
    void close_from(std::size_t level);
    void select(std::size_t level, int item);
    void step(int direction);
    void choose(std::size_t level, int item);
    void end() { done_ = true; }
    void notify_select(HMENU menu, int item);

    bool running_ = false;
    bool done_ = false;
    bool system_ = false;  // the root is the system menu
    HWND owner_ = 0;
    HWND active_ = 0;  // the window active when the loop started
    HMENU root_ = 0;   // the bar, the system menu or the tracked popup
    bool has_bar_ = false;
    int bar_item_ = -1;
    std::vector<HWND> popups_;  // open popup windows, outermost first
    bool chosen_ = false;
    UINT command_ = 0;
};

}  // namespace platform::user
