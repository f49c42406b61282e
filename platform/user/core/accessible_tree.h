// The task's windows as a tree of accessible objects, for the host's
// accessibility service (platform/host/accessibility.h). The program is the
// root; its children are the shown top-level windows; a window's children are
// its menu bar, then the child windows that stand in the tree in creation
// (tab) order, then its items (a list's). Each object's defaults come from the
// window's own data: the name from its text without '&' (for a list or a field,
// whose text is their contents, from the static text that labels it), the enabled,
// shown, focus and activation states, the extents; the kind of its class
// (accessible_kind.h) says the rest. Nothing is kept per object: an id is
// made from a handle and an index, and read again each time it is asked for,
// so a list of thousands of items costs nothing until an item is asked for.
#pragma once

#include <memory>
#include <vector>

#include "platform/host/accessibility.h"
#include "platform/user/core/accessible_kind.h"
#include "platform/user/core/accessible_menus.h"
#include "platform/user/core/window.h"

namespace platform::user {

class AccessibleTree : public host::AccessibleTree {
public:
    using Id = host::AccessibleId;

    static Id window_id(HWND hwnd);
    static Id item_id(HWND list, int index);
    static Id bar_id(HWND top);
    static Id menu_item_id(HWND top, HMENU menu, int position);

    AccessibleKinds& kinds() { return kinds_; }
    void set_menus(std::shared_ptr<const AccessibleMenus> menus) { menus_ = std::move(menus); }
    const AccessibleMenus* menus() const { return menus_.get(); }

    // Whether the window stands in the tree, and where: its parent's id and its
    // index among the parent's children (-1 when it does not stand there).
    bool exposed(const Window& w) const;
    // A top-level window that stands in the tree whenever it is shown.
    bool is_window(const Window& w) const;
    Id parent_of(const Window& w) const;
    int index_of(const Window& w) const;
    // The first child index of a window's items (after its windows).
    int first_item_index(const Window& w) const;
    // The window whose bar holds menu, searched over the top-level windows; 0 for none.
    HWND menu_owner(HMENU menu) const;
    // The window a static text labels, and the static text that labels a window.
    HWND labelled_control(const Window& label) const;
    HWND label_of(const Window& control) const;

    bool describe(Id id, host::AccessibleNode& out) override;
    Id child(Id id, int index) override;
    Id child_at_point(Id id, int x, int y) override;
    bool act(Id id, int action) override;
    bool focus(Id id) override;
    bool select(Id id, int child, bool selected) override;
    bool set_value(Id id, double value) override;

private:
    std::vector<HWND> top_levels() const;
    std::vector<HWND> window_children(const Window& w) const;
    void describe_window(const Window& w, host::AccessibleNode& node) const;
    void describe_item(const Window& w, int index, host::AccessibleNode& node) const;
    bool describe_menu(Id id, host::AccessibleNode& node) const;
    Id menu_child(HWND top, HMENU menu, int index) const;

    AccessibleKinds kinds_;
    std::shared_ptr<const AccessibleMenus> menus_;
};

}  // namespace platform::user
