/*
 * Translates between a combo box and the accessible tree: describe() and adopted() report its
 * state and its list, while act() and select() carry out a reader's requests. Each call looks the
 * ComboBox up from the window again and copes with finding none.
 */
#include "platform/user/controls/combo_box_accessible.h"

#include "platform/user/controls/combo_box.h"
#include "platform/user/controls/list_box.h"
#include "platform/user/core/accessible_tree.h"
#include "platform/user/core/window_manager.h"

namespace platform::user {

void ComboBoxAccessible::describe(const Window& w, host::AccessibleNode& node) const {
    node.role = host::AccessibleRole::ComboBox;
    node.name.clear();
    node.states |= host::kStateFocusable | host::kStateExpandable | host::kStateHasPopup;
    node.actions = {"press"};
    node.has_selection = true;
    if (const ComboBox* combo = find_data<ComboBox>(w.handle)) {
        // Its selection is its list's, counted in the list's items, as readers expect of a combo box.
        node.selection_of = AccessibleTree::window_id(combo->list());
        if (combo->dropped()) node.states |= host::kStateExpanded;
        // A selection of -1 means no item, and node.selected is then left as it was.
        if (combo->selection() >= 0) node.selected = {combo->selection()};
    }
}

// The list's window parent is the popup, not the combo box, so the tree must be told whose child
// it is.
HWND ComboBoxAccessible::adopted(const Window& w) const {
    const ComboBox* combo = find_data<ComboBox>(w.handle);
    return combo ? combo->list() : 0;
}

bool ComboBoxAccessible::act(Window& w, int item, int action) const {
    // Accepts only action 0, the single "press" listed by describe(), and only on the combo box
    // itself.
    if (item >= 0 || action != 0 || !find_data<ComboBox>(w.handle)) return false;
    HWND hwnd = w.handle;
    // The list stays down only while the combo box has the focus.
    SetFocus(hwnd);
    if (GetFocus() != hwnd) return false;
    SendMessage(hwnd, WM_KEYDOWN, VK_F4, 0);
    return true;
}

bool ComboBoxAccessible::select(Window& w, int item, bool selected) const {
    const ComboBox* combo = find_data<ComboBox>(w.handle);
    ListBox* list = combo ? ListBox::of(combo->list()) : nullptr;
    if (!list || !selected || !list->items().valid(item)) return false;
    // Goes to the list directly: CB_SETCURSEL would mark the choice as already announced, and the
    // parent would get no CBN_SELCHANGE.
    list->select(item, true);
    return true;
}

}  // namespace platform::user
