/*
 * Runs one menu session at a time: a track_ call checks its arguments, resets the session through
 * start, opens what is to be shown and stays in run until the loop ends. run hands input to key or
 * mouse, which turn it into calls of select, choose, close_from or end. They share popups_, a
 * stack whose last entry is the popup the keyboard works on. choose and end only set flags, so the
 * handlers return before finish closes the windows and posts the command.
 */
#include "platform/user/menus/menu_tracker.h"

#include <algorithm>

#include "platform/user/menus/menu_bar.h"
#include "platform/user/menus/menu_manager.h"
#include "platform/user/menus/menu_popup_window.h"
#include "platform/user/menus/menu_system.h"
#include "platform/user/core/window_manager.h"

namespace platform::user {

namespace {

bool is_key_message(UINT m) { return m >= WM_KEYDOWN && m <= WM_SYSCHAR; }
bool is_mouse_message(UINT m) {
    return (m >= WM_MOUSEMOVE && m <= WM_MOUSEWHEEL) || (m >= WM_NCMOUSEMOVE && m <= WM_NCRBUTTONUP + 1);
}
// The second press of a double click arrives as a DBLCLK message in place of a DOWN, so it counts
// as a press here.
bool is_button_down(UINT m) {
    return m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN || m == WM_LBUTTONDBLCLK || m == WM_RBUTTONDBLCLK ||
           m == WM_NCLBUTTONDOWN || m == WM_NCRBUTTONDOWN || m == WM_NCLBUTTONDBLCLK;
}
bool is_button_up(UINT m) {
    return m == WM_LBUTTONUP || m == WM_RBUTTONUP || m == WM_NCLBUTTONUP || m == WM_NCRBUTTONUP;
}
bool is_move(UINT m) { return m == WM_MOUSEMOVE || m == WM_NCMOUSEMOVE; }

// The level of the bar itself in choose(): beyond every popup.
constexpr size_t kBarLevel = static_cast<size_t>(-1);

// Bit 30 of a key message: the key was already down (the desktop's repeat).
bool is_repeat(const MSG& msg) { return (static_cast<DWORD>(msg.lParam) & (1u << 30)) != 0; }

POINT window_origin(HWND hwnd) {
    Window* w = find_window(hwnd);
    return w ? window_manager().geometry().window_origin_on_screen(*w) : POINT{0, 0};
}

const MenuItem* item_of(HMENU menu, int position) {
    Menu* m = menus().table().find(menu);
    return m ? m->at(position) : nullptr;
}

}  // namespace

// ---- Starting and ending ----

void MenuTracker::start(HWND owner, HMENU root, bool system) {
    // running_ goes up before WM_INITMENU is sent below, so an owner that tries to open another
    // menu while answering is turned away by the track_ calls and cannot overwrite these fields.
    running_ = true;
    done_ = false;
    chosen_ = false;
    command_ = 0;
    owner_ = owner;
    root_ = root;
    system_ = system;
    has_bar_ = false;
    bar_item_ = -1;
    popups_.clear();
    active_ = GetActiveWindow();
    // Every mouse message comes to the loop, wherever the pointer is: a button
    // held since the bar was pressed keeps the press's window otherwise.
    capture_non_client(owner_);
    SendMessage(owner_, WM_INITMENU, root_, 0);
}

void MenuTracker::track_bar(HWND owner, int item, bool open, bool select_first) {
    MenuBar* b = menus().bar_of(owner);
    if (running_ || !b || !menus().table().find(b->menu())) return;
    start(owner, b->menu(), false);
    // Set after start, which clears it, and before select_bar, since bar() and bar_menu() give
    // nothing without it.
    has_bar_ = true;
    select_bar(item);
    if (open) open_bar_popup(select_first);
    run();
}

void MenuTracker::track_system(HWND owner) {
    Window* w = find_window(owner);
    if (running_ || !w) return;
    HMENU sys = menus().system_menu(owner, false);
    if (!sys) return;
    // Done before start sends WM_INITMENU, so that changes the owner makes in its answer come
    // after this update.
    MenuSystem::update(menus().table(), sys, w->style);
    start(owner, sys, true);
    POINT at = window_origin(owner);
    open_window(sys, 0, at, at.y, true);
    run();
}

void MenuTracker::track_popup(HWND owner, HMENU popup, POINT screen) {
    if (running_ || !find_window(owner) || !menus().table().find(popup)) return;
    start(owner, popup, false);
    open_window(popup, 0, screen, screen.y, false);
    run();
}

void MenuTracker::run() {
    try {
        // The owner is looked up again for each message, as a dispatched one may have destroyed
        // it. Leaving because the owner or the activation is gone chooses nothing, since chosen_
        // is set only by choose.
        while (!done_ && find_window(owner_) && still_active()) {
            MSG msg;
            if (!GetMessage(&msg, 0, 0, 0)) {
                // GetMessage has taken WM_QUIT out of the queue; it is posted again with its exit
                // code so that the task's outer loop ends too.
                PostQuitMessage(static_cast<int>(msg.wParam));
                break;
            }
            if (is_key_message(msg.message)) {
                key(msg);
            } else if (is_mouse_message(msg.message)) {
                mouse(msg);
            } else {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
        }
    } catch (...) {
        // The loop was torn down by an exception: leave no menu open behind it.
        chosen_ = false;
        finish();
        throw;
    }
    finish();
}

bool MenuTracker::still_active() const {
    // A desktop may hand its focus to a popup as it appears; that keeps the menu.
    HWND active = GetActiveWindow();
    return active == active_ || std::find(popups_.begin(), popups_.end(), active) != popups_.end();
}

void MenuTracker::finish() {
    close_from(0);
    if (MenuBar* b = bar()) b->select(owner_, -1);
    capture_non_client(0);
    running_ = false;
    if (!find_window(owner_)) return;
    note_window(WindowChange::MenuSelect, owner_);
    // Flags of 0xFFFF with a menu of 0 tell the owner that the menu has closed.
    SendMessage(owner_, WM_MENUSELECT, 0, MAKELONG(0xFFFF, 0));
    // Posted rather than sent, so a dialog opened by the command does not run inside this call.
    if (chosen_) PostMessage(owner_, system_ ? WM_SYSCOMMAND : WM_COMMAND, command_, 0);
}

void MenuTracker::menu_changed(HMENU menu) {
    if (!running_) return;
    // Invalidating only marks a popup, which is painted when its WM_PAINT is dispatched. The bar
    // lies in the owner's non-client area, which that does not reach, so it is redrawn by its own
    // call.
    for (HWND p : popups_)
        if (MenuPopupWindow::menu(p) == menu) InvalidateRect(p, nullptr, FALSE);
    if (has_bar_ && menu == root_) redraw_non_client(owner_);
}

// ---- The bar ----

MenuBar* MenuTracker::bar() const { return has_bar_ ? menus().bar_of(owner_) : nullptr; }

HMENU MenuTracker::bar_menu() const { return has_bar_ ? root_ : 0; }

void MenuTracker::select_bar(int item) {
    bar_item_ = item;
    if (MenuBar* b = bar()) b->select(owner_, item);
    notify_select(root_, item);
}

void MenuTracker::move_bar(int step, bool reopen) {
    Menu* m = menus().table().find(bar_menu());
    if (!m || m->count() == 0) return;
    close_from(0);
    // Adding the count keeps the sum from going negative: of 5 items, a step of -1 from item 0
    // gives 4, and a step of 1 from item 4 gives 0.
    select_bar((bar_item_ + step + m->count()) % m->count());
    if (reopen) open_bar_popup(true);
}

void MenuTracker::switch_bar(int item) {
    // Without this test every mouse move over the open item would close its popup and open it
    // again.
    if (item == bar_item_ && !popups_.empty()) return;
    close_from(0);
    select_bar(item);
    open_bar_popup(false);
}

void MenuTracker::open_bar_popup(bool select_first) {
    const MenuItem* item = item_of(bar_menu(), bar_item_);
    MenuBar* b = bar();
    if (!item || !item->is_popup() || !b) return;
    MenuLayout::Bar layout = b->layout(owner_);
    if (bar_item_ >= static_cast<int>(layout.items.size())) return;
    const RECT& r = layout.items[static_cast<size_t>(bar_item_)];
    POINT origin = window_origin(owner_);
    // The popup hangs from the item's lower left corner: with the window at (100, 50) and an item
    // with left 10, top 20 and bottom 40, it opens at (110, 90) and avoid_top is 70.
    open_window(item->popup, bar_item_, {origin.x + r.left, origin.y + r.bottom}, origin.y + r.top, select_first);
}

// ---- Popups ----

void MenuTracker::open_window(HMENU menu, int position, POINT at, int avoid_top, bool select_first) {
    // Taken before the new popup is pushed, so only the outermost popup of a system session
    // reports 1 in the high word; its submenus report 0.
    bool system_root = system_ && popups_.empty();
    SendMessage(owner_, WM_INITMENUPOPUP, menu, MAKELONG(static_cast<WORD>(position), system_root ? 1 : 0));
    // The answer may have changed the items; the window is laid out from them now.
    if (done_ || !find_window(owner_)) return;
    HWND popup = MenuPopupWindow::open(owner_, menu, at, avoid_top);
    if (!popup) return;
    popups_.push_back(popup);
    if (select_first) step(1);
}

void MenuTracker::open_submenu(int item, bool select_first) {
    if (popups_.empty()) return;
    HWND top = popups_.back();
    const MenuItem* it = item_of(MenuPopupWindow::menu(top), item);
    if (!it || !it->is_popup()) return;
    RECT r = MenuPopupWindow::item_on_screen(top, item);
    open_window(it->popup, item, {r.right, r.top - 1}, r.bottom, select_first);
}

void MenuTracker::close_from(size_t level) {
    // level is the number of popups left open, and the innermost goes first: with three open,
    // close_from(1) leaves the outermost.
    while (popups_.size() > level) {
        MenuPopupWindow::close(popups_.back());
        popups_.pop_back();
    }
}

void MenuTracker::select(size_t level, int item) {
    if (level >= popups_.size() || MenuPopupWindow::selected(popups_[level]) == item) return;
    MenuPopupWindow::select(popups_[level], item);
    notify_select(MenuPopupWindow::menu(popups_[level]), item);
}

void MenuTracker::step(int direction) {
    if (popups_.empty()) return;
    size_t level = popups_.size() - 1;
    Menu* m = menus().table().find(MenuPopupWindow::menu(popups_[level]));
    if (!m || m->count() == 0) return;
    int n = m->count();
    int i = MenuPopupWindow::selected(popups_[level]);
    // With nothing selected, down must land on the first item and up on the last: of 5 items, -1 +
    // 1 gives 0, and (0 - 1 + 5) % 5 gives 4.
    if (i < 0) i = direction > 0 ? -1 : 0;
    // Separators are passed over; grayed items are not, so they can be read.
    for (int k = 0; k < n; ++k) {
        // At most n tries are made, so a menu of nothing but separators ends the loop with its
        // selection unchanged.
        i = (i + direction + n) % n;
        if (!m->at(i)->separator()) {
            select(level, i);
            return;
        }
    }
}

void MenuTracker::choose(size_t level, int item) {
    HMENU menu = level < popups_.size() ? MenuPopupWindow::menu(popups_[level]) : bar_menu();
    const MenuItem* it = item_of(menu, item);
    if (!it || it->separator() || it->inactive()) return;
    if (!it->is_popup()) {
        command_ = it->id;
        chosen_ = true;
        end();
        return;
    }
    // A submenu already open for this item stays as it is, so releasing the button on an item
    // whose press opened it does not open it afresh.
    if (level >= popups_.size()) {
        open_bar_popup(true);
    } else if (popups_.size() == level + 1 || MenuPopupWindow::menu(popups_[level + 1]) != it->popup) {
        close_from(level + 1);
        open_submenu(item, true);
    }
}

void MenuTracker::notify_select(HMENU menu, int item) {
    const MenuItem* it = item_of(menu, item);
    if (!it) return;
    WindowNote selected{WindowChange::MenuSelect, owner_, item};
    selected.menu = menu;
    note_window(selected);
    WPARAM id = it->is_popup() ? it->popup : it->id;
    SendMessage(owner_, WM_MENUSELECT, id, MAKELONG(static_cast<WORD>(it->flags | MF_HILITE), menu));
}

// ---- Keyboard ----

void MenuTracker::key(const MSG& msg) {
    switch (msg.message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            // Alt or F10 again leaves the menu; the desktop's repeats of a held key do not.
            if (msg.wParam == VK_MENU || msg.wParam == VK_F10) {
                if (!is_repeat(msg)) end();
            } else if (popups_.empty()) {
                bar_key(msg.wParam, msg);
            } else {
                popup_key(msg.wParam, msg);
            }
            break;
        case WM_CHAR:
        case WM_SYSCHAR:
            character(static_cast<unsigned char>(msg.wParam));
            break;
        default:
            break;  // key releases belong to the menu too
    }
}

void MenuTracker::bar_key(WPARAM vk, const MSG& msg) {
    switch (vk) {
        case VK_LEFT:
            move_bar(-1, false);
            break;
        case VK_RIGHT:
            move_bar(1, false);
            break;
        case VK_UP:
        case VK_DOWN:
        case VK_RETURN:
            choose(kBarLevel, bar_item_);
            break;
        case VK_ESCAPE:
            end();
            break;
        default:
            // The translated key comes back through run as a character for mnemonics. Keys handled
            // above are not translated, or Enter and Escape would also reach character(), which
            // beeps when nothing matches.
            TranslateMessage(&msg);
            break;
    }
}

void MenuTracker::popup_key(WPARAM vk, const MSG& msg) {
    // key() calls this only with a popup open; on an empty stack the subtraction would wrap.
    size_t top = popups_.size() - 1;
    int selected = MenuPopupWindow::selected(popups_[top]);
    const MenuItem* item = item_of(MenuPopupWindow::menu(popups_[top]), selected);
    switch (vk) {
        case VK_UP:
            step(-1);
            break;
        case VK_DOWN:
            step(1);
            break;
        case VK_RIGHT:
            if (item && item->is_popup() && !item->inactive())
                open_submenu(selected, true);
            else if (has_bar_)
                move_bar(1, true);
            break;
        case VK_LEFT:
            if (popups_.size() > 1)
                close_from(top);
            else if (has_bar_)
                move_bar(-1, true);
            break;
        case VK_RETURN:
            if (selected >= 0) choose(top, selected);
            break;
        case VK_ESCAPE:
            // Over a bar, closing the last popup leaves the bar item selected and the next Escape
            // ends the menu in bar_key. Without a bar nothing is left to show, so the loop ends at
            // once.
            close_from(top);
            if (popups_.empty() && !has_bar_) end();
            break;
        default:
            TranslateMessage(&msg);
            break;
    }
}

void MenuTracker::character(unsigned char c) {
    size_t level = kBarLevel;
    HMENU menu = popups_.empty() ? bar_menu() : MenuPopupWindow::menu(popups_.back());
    Menu* m = menus().table().find(menu);
    int item = m ? m->find_mnemonic(c) : -1;
    if (item < 0) {
        MessageBeep(0);
        return;
    }
    // The selection moves before choose is called, because open_bar_popup opens the popup of
    // bar_item_ and not of the item passed to choose.
    if (popups_.empty()) {
        select_bar(item);
    } else {
        level = popups_.size() - 1;
        select(level, item);
    }
    choose(level, item);
}

// ---- Mouse ----

MenuTracker::Hit MenuTracker::hit(POINT screen) const {
    // Inner popups are tried first, as they can lie over outer ones. A result of -2 means the
    // point misses the popup; -1 is inside but on no item, so a press there does not close the
    // menus.
    for (size_t l = popups_.size(); l-- > 0;) {
        int item = MenuPopupWindow::hit(popups_[l], screen);
        if (item != -2) return {static_cast<int>(l), item, true};
    }
    if (MenuBar* b = bar()) {
        POINT origin = window_origin(owner_);
        POINT p{screen.x - origin.x, screen.y - origin.y};
        int item = MenuLayout::hit(b->layout(owner_).items, p);
        if (item >= 0) return {-1, item, true};
    }
    return {};
}

void MenuTracker::mouse(const MSG& msg) {
    UINT m = msg.message;
    Hit h = hit(msg.pt);
    if (h.inside && h.level < 0) {
        bar_mouse(m, h.item);
    } else if (h.inside) {
        popup_mouse(m, static_cast<size_t>(h.level), h.item);
    } else if (is_button_down(m)) {
        end();
    } else if (is_move(m) && !popups_.empty()) {
        // Off the menus the top popup shows nothing selected.
        select(popups_.size() - 1, -1);
    }
}

void MenuTracker::bar_mouse(UINT m, int item) {
    const MenuItem* it = item_of(bar_menu(), item);
    // A plain item acts on release, a popup item on press. A press on the open item is tested
    // before other presses, since switch_bar would return without doing anything for it.
    if (is_button_up(m) && it && !it->is_popup())
        choose(kBarLevel, item);
    else if (is_button_down(m) && item == bar_item_ && !popups_.empty())
        end();  // a second click on the open item closes it
    else if (is_button_down(m) || (is_move(m) && !popups_.empty()))
        switch_bar(item);
    else if (is_move(m))
        select_bar(item);
}

void MenuTracker::popup_mouse(UINT m, size_t level, int item) {
    if (item < 0) return;
    if (is_button_up(m)) {
        choose(level, item);
        return;
    }
    if (!is_move(m) && !is_button_down(m)) return;
    // Compared before select makes the two equal. Moving to another item closes the old item's
    // submenus, while moving back onto the parent item keeps its submenu open.
    if (popups_.size() > level + 1 && MenuPopupWindow::selected(popups_[level]) != item) close_from(level + 1);
    select(level, item);
    const MenuItem* it = item_of(MenuPopupWindow::menu(popups_[level]), item);
    if (it && it->is_popup() && !it->inactive() && popups_.size() == level + 1) open_submenu(item, false);
}

}  // namespace platform::user
