// The menus as a screen reader sees them (AccessibleMenus of core): a window's
// bar, a menu for each popup item, and menu items with their state as the
// menu table holds it (grayed, checked) and where they are drawn while shown.
// Choosing an item does what opening the menus down to it and clicking it
// does: the owner is told WM_INITMENU and WM_INITMENUPOPUP for each popup on
// the way, so that it sets the items up as it always does, and an item that
// can still be chosen then sends its command. Pressing a menu of the bar opens
// it in the menu loop, as a click on the bar does.
#pragma once

#include "platform/user/core/accessible_menus.h"

namespace platform::user {

class MenuAccessible : public AccessibleMenus {
public:
    HMENU bar(HWND top) const override;
    void describe_bar(HWND top, host::AccessibleNode& node) const override;
    int count(HMENU menu) const override;
    HMENU popup(HMENU menu, int position) const override;
    bool opener(HMENU bar, HMENU popup, HMENU& menu, int& position) const override;
    void describe(HWND top, HMENU menu, int position, host::AccessibleNode& node) const override;
    uint64_t flag_states(UINT flags) const override;
    bool act(HWND top, HMENU menu, int position) const override;

private:
    bool path_to(HMENU from, HMENU popup, std::vector<std::pair<HMENU, int>>& path, int depth) const;
};

}  // namespace platform::user
