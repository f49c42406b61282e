/*
 * Answers questions about a list box from the accessibility tree and carries out its requests,
 * keeping no state of its own. Each method that needs the list looks it up afresh from the window
 * handle and gives an empty or negative answer when there is none. Reads come from the list's
 * selection, caret, top item and geometry, while act() and select() go through ListBox::select()
 * with notification on, so the parent hears of the change.
 */
#include "platform/user/controls/list_box_accessible.h"

#include "platform/user/controls/list_box.h"
#include "platform/user/core/accessible_tree.h"
#include "platform/user/core/window_manager.h"

namespace platform::user {

namespace {

// Only the origin is converted: a client rectangle {0, 32, 100, 48} in a window whose client area
// starts at (200, 150) becomes x 200, y 182, 100 wide and 16 high.
host::AccessibleRect on_screen(HWND hwnd, RECT r) {
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    return {origin.x + r.left, origin.y + r.top, r.right - r.left, r.bottom - r.top};
}

}  // namespace

void ListBoxAccessible::describe(const Window& w, host::AccessibleNode& node) const {
    node.role = host::AccessibleRole::List;
    node.name.clear();
    node.states |= host::kStateFocusable | host::kStateVertical;
    node.has_selection = true;
    node.selection_of = AccessibleTree::window_id(w.handle);
    if (const ListBox* list = ListBox::of(w.handle); list && list->selection() >= 0)
        node.selected = {list->selection()};
}

HWND ListBoxAccessible::adopter(const Window& w) const {
    const ListBox* list = ListBox::of(w.handle);
    return list ? list->combo() : 0;
}

int ListBoxAccessible::item_count(const Window& w) const {
    const ListBox* list = ListBox::of(w.handle);
    return list ? list->items().count() : 0;
}

void ListBoxAccessible::describe_item(const Window& w, int index, host::AccessibleNode& node) const {
    const ListBox* list = ListBox::of(w.handle);
    if (!list || !list->items().valid(index)) return;
    if (list->items().has_strings()) node.name = accessible_name(list->items().at(index).text, false);
    node.actions = {"activate"};
    node.states |= host::kStateSelectable | host::kStateFocusable;
    if (index == list->selection()) node.states |= host::kStateSelected;
    if (list->focused() && index == list->caret()) node.states |= host::kStateFocused;
    bool list_showing = window_manager().geometry().is_shown(w);
    // page() counts whole items, so with top 5 and a page of 4 items 5 to 8 are showing, and one
    // cut off at the bottom edge is not.
    if (list_showing && index >= list->top() && index < list->top() + list->page()) node.states |= host::kStateShowing;
    node.extents = on_screen(w.handle, list->item_rect(index));
}

int ListBoxAccessible::item_at(const Window& w, POINT screen) const {
    const ListBox* list = ListBox::of(w.handle);
    if (!list) return -1;
    POINT p = screen;
    ScreenToClient(w.handle, &p);
    RECT client;
    GetClientRect(w.handle, &client);
    // ListBox::item_at() looks at the height alone, so a point beside the list has to be turned
    // away here; the right and bottom edges are already outside.
    if (p.x < client.left || p.x >= client.right || p.y < client.top || p.y >= client.bottom) return -1;
    return list->item_at(p.y);
}

bool ListBoxAccessible::act(Window& w, int item, int action) const {
    ListBox* list = ListBox::of(w.handle);
    if (!list || item < 0 || action != 0) return false;
    // Copied before select(), whose notification can run code that destroys the window; after it w
    // must not be touched.
    HWND hwnd = w.handle;
    list->select(item, true);
    // The selection may have run the program, which may have emptied the list.
    list = ListBox::of(hwnd);
    // Still true, because the selection was already carried out.
    if (!list || !list->items().valid(item)) return true;
    list->send_notification(LBN_DBLCLK);
    return true;
}

bool ListBoxAccessible::select(Window& w, int item, bool selected) const {
    ListBox* list = ListBox::of(w.handle);
    // One item at most is selected, and a person cannot select none.
    if (!list || !selected || !list->items().valid(item)) return false;
    list->select(item, true);
    return true;
}

}  // namespace platform::user
