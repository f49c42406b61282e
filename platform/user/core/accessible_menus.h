// The menus of top-level windows as the accessible tree shows them: a window's
// bar is its first child, each popup item of a menu is a menu holding the
// popup's items. Core does not know menus: the menu module implements this and
// installs it as it starts (set_accessible_menus). A menu item is named by the
// window whose bar holds it, its menu and its position.
#pragma once

#include <memory>

#include "platform/host/accessibility.h"
#include "platform/user.h"

namespace platform::user {

class AccessibleMenus {
public:
    virtual ~AccessibleMenus() = default;
    // The window's menu bar; 0 when it has none.
    virtual HMENU bar(HWND top) const = 0;
    // The bar's node: its extents and states (the role and parent are the tree's).
    virtual void describe_bar(HWND top, host::AccessibleNode& node) const = 0;
    // The items of a menu; 0 for a menu that does not exist.
    virtual int count(HMENU menu) const = 0;
    // The popup that item `position` opens; 0 when it opens none.
    virtual HMENU popup(HMENU menu, int position) const = 0;
    // The menu holding the item that opens `popup`, with the item's position,
    // searched from `bar` down; false when popup is not under it.
    virtual bool opener(HMENU bar, HMENU popup, HMENU& menu, int& position) const = 0;
    // The item's role, name, states, extents and actions.
    virtual void describe(HWND top, HMENU menu, int position, host::AccessibleNode& node) const = 0;
    // The states a menu item with these MF_* flags has (enabled, checked).
    virtual uint64_t flag_states(UINT flags) const = 0;
    // Chooses the item as a person would, through the menu's own messages.
    virtual bool act(HWND top, HMENU menu, int position) const = 0;
};

void set_accessible_menus(std::shared_ptr<const AccessibleMenus> menus);

}  // namespace platform::user
