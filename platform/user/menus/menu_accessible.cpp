/*
 * Answers each question about a window's menus from the menu table, the bar's layout and the open
 * popup windows as they are at that moment; the class keeps no state of its own. Menus are reached
 * by handle and position. A depth-first search yields the chain of items leading from the bar to a
 * popup: opener() takes its last link, while act() walks all of it to send the owner the messages
 * that opening those popups would. Because the owner may change menus while handling them, act()
 * looks things up again after sending.
 */
#include "platform/user/menus/menu_accessible.h"

#include <utility>
#include <vector>

#include "platform/user/core/accessible_kind.h"
#include "platform/user/core/non_client.h"
#include "platform/user/core/window_manager.h"
#include "platform/user/menus/menu_manager.h"
#include "platform/user/menus/menu_popup_window.h"

namespace platform::user {

namespace {

// Menus hold popups that hold popups; none is made deeper than this.
constexpr int kMaxDepth = 16;

// The pointer leads into the menu's item vector, so it must not be kept across anything that can
// add items or destroy the menu. Null for an unknown menu or a position out of range.
const MenuItem* item_at(HMENU menu, int position) {
    Menu* m = menus().table().find(menu);
    return m && position >= 0 && position < m->count() ? &m->items()[static_cast<size_t>(position)] : nullptr;
}

// The open popup window that shows menu; 0 while it is closed.
HWND open_popup(HMENU menu) {
    for (HWND h : window_manager().windows().top_levels())
        if (find_data<MenuPopupWindow>(h) && MenuPopupWindow::menu(h) == menu) return h;
    return 0;
}

host::AccessibleRect rect_of(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

}  // namespace

// A bar whose menu has been destroyed counts as no bar, even though the handler still holds the
// old handle.
HMENU MenuAccessible::bar(HWND top) const {
    MenuBar* b = menus().bar_of(top);
    return b && menus().table().find(b->menu()) ? b->menu() : 0;
}

void MenuAccessible::describe_bar(HWND top, host::AccessibleNode& node) const {
    Window* w = find_window(top);
    if (!w) return;
    const Geometry& g = window_manager().geometry();
    if (g.is_enabled_chain(*w)) node.states |= host::kStateEnabled | host::kStateSensitive;
    if (g.is_shown(*w)) node.states |= host::kStateVisible | host::kStateShowing;
    RECT r = g.window_rect_on_screen(*w);
    // The window's full width, but only the height of its top band, which is where the bar lies.
    node.extents = {r.left, r.top, r.right - r.left, non_client_band(top).top};
}

int MenuAccessible::count(HMENU menu) const {
    Menu* m = menus().table().find(menu);
    return m ? m->count() : 0;
}

HMENU MenuAccessible::popup(HMENU menu, int position) const {
    const MenuItem* item = item_at(menu, position);
    return item && item->is_popup() && menus().table().find(item->popup) ? item->popup : 0;
}

// Each link is pushed before descending and popped when that branch fails, so success leaves the
// whole chain and failure leaves the path as it came. For a popup opened by item 3 of the bar's
// first menu the path is {bar, 0}, {first menu, 3}. The depth limit ends the search in a menu that
// contains itself.
bool MenuAccessible::path_to(HMENU from, HMENU popup, std::vector<std::pair<HMENU, int>>& path, int depth) const {
    Menu* m = menus().table().find(from);
    if (!m || depth > kMaxDepth) return false;
    for (int i = 0; i < m->count(); ++i) {
        const MenuItem& item = m->items()[static_cast<size_t>(i)];
        if (!item.is_popup()) continue;
        path.emplace_back(from, i);
        if (item.popup == popup || path_to(item.popup, popup, path, depth + 1)) return true;
        path.pop_back();
    }
    return false;
}

bool MenuAccessible::opener(HMENU bar, HMENU popup, HMENU& menu, int& position) const {
    std::vector<std::pair<HMENU, int>> path;
    if (!path_to(bar, popup, path, 0)) return false;
    // A successful search has pushed at least one link, so back() exists; the last link is the
    // item that opens the popup directly.
    menu = path.back().first;
    position = path.back().second;
    return true;
}

uint64_t MenuAccessible::flag_states(UINT flags) const {
    uint64_t states = 0;
    if (!(flags & (MF_GRAYED | MF_DISABLED))) states |= host::kStateEnabled | host::kStateSensitive;
    if (flags & MF_CHECKED) states |= host::kStateCheckable | host::kStateChecked;
    return states;
}

void MenuAccessible::describe(HWND top, HMENU menu, int position, host::AccessibleNode& node) const {
    const MenuItem* item = item_at(menu, position);
    Window* w = find_window(top);
    if (!item || !w) return;
    if (item->separator()) {
        node.role = host::AccessibleRole::Separator;
    } else {
        node.role = item->is_popup() ? host::AccessibleRole::Menu : host::AccessibleRole::MenuItem;
        node.name = accessible_name(std::string(item->label()));
        node.actions = {"click"};
        node.states |= flag_states(item->flags) | host::kStateSelectable;
        // A disabled window, or one with a disabled parent, overrides what the item's own flags
        // say.
        if (!window_manager().geometry().is_enabled_chain(*w))
            node.states &= ~(host::kStateEnabled | host::kStateSensitive);
    }
    // Bar items are placed by the bar's layout, other items by the popup window showing them. An
    // item of a closed popup gets neither position nor visible state here.
    if (menu == bar(top)) {
        MenuBar* b = menus().bar_of(top);
        MenuLayout::Bar layout = b->layout(top);
        const Geometry& g = window_manager().geometry();
        if (g.is_shown(*w)) node.states |= host::kStateVisible | host::kStateShowing;
        if (b->selected() == position) node.states |= host::kStateSelected;
        if (position < static_cast<int>(layout.items.size())) {
            // The layout counts from the window's top-left corner, so the window's origin on the
            // screen is added.
            POINT o = g.window_origin_on_screen(*w);
            node.extents = rect_of(Geometry::offset(layout.items[static_cast<size_t>(position)], o.x, o.y));
        }
    } else if (HWND open = open_popup(menu)) {
        node.states |= host::kStateVisible | host::kStateShowing;
        if (MenuPopupWindow::selected(open) == position) node.states |= host::kStateSelected;
        node.extents = rect_of(MenuPopupWindow::item_on_screen(open, position));
    }
    if (item->is_popup() && open_popup(item->popup)) node.states |= host::kStateExpanded;
}

bool MenuAccessible::act(HWND top, HMENU menu, int position) const {
    HMENU root = bar(top);
    const MenuItem* item = item_at(menu, position);
    if (!root || !item || item->separator() || !IsWindowEnabled(top)) return false;
    if (item->is_popup()) {
        // Only a popup directly on the bar can be opened this way; a nested one is refused.
        if (menu != root) return false;
        menus().tracker().track_bar(top, position, true, false);
        return true;
    }
    std::vector<std::pair<HMENU, int>> path;
    // For an item on the bar itself the path stays empty, and only WM_INITMENU is sent before the
    // choice.
    if (menu != root && !path_to(root, menu, path, 0)) return false;
    SendMessage(top, WM_INITMENU, root, 0);
    for (const auto& [parent, at] : path) {
        // The path holds positions, so the popup's handle is read afresh at each step: an earlier
        // handler may have replaced the popup or destroyed the window.
        HMENU opened = popup(parent, at);
        if (!opened || !find_window(top)) return false;
        SendMessage(top, WM_INITMENUPOPUP, opened, MAKELONG(static_cast<WORD>(at), 0));
    }
    // The owner may have grayed the item, or changed the menus, as they opened.
    item = item_at(menu, position);
    if (!find_window(top) || !item || item->separator() || item->is_popup()) return false;
    // 0xFFFF with no menu tells the owner that the menu has closed. It goes out even when the item
    // turns out to be grayed and no command follows.
    SendMessage(top, WM_MENUSELECT, 0, MAKELONG(0xFFFF, 0));
    if (item->inactive()) return false;
    // Posted rather than sent, so act() returns without waiting for the owner to carry out the
    // command.
    PostMessage(top, WM_COMMAND, item->id, 0);
    return true;
}

}  // namespace platform::user
