// The task's menus: the handle table of HMENU, menus made from templates, and
// finding an item by position or by command (searching popups, depth first, in
// the order of the items) to read or change its state and text. It draws nothing
// and knows no windows.
#pragma once

#include <functional>

#include "platform/user.h"
#include "platform/user/core/handle_table.h"
#include "platform/user/menus/menu.h"

namespace platform::user {

class MenuTable {
public:
    HMENU create(bool popup);
    HMENU load(const MENUTEMPLATE& tmpl);
    // Destroys the menu and every popup it holds.
    bool destroy(HMENU menu);
    Menu* find(HMENU menu) const { return menus_.find(menu); }

    // An item found by MF_BYPOSITION or MF_BYCOMMAND, with the menu holding it.
    struct Found {
        HMENU menu = 0;
        int position = -1;
        MenuItem* item = nullptr;
    };
    Found locate(HMENU menu, UINT item, UINT flags) const;

    // The values of GetMenuState, EnableMenuItem and CheckMenuItem: the item's
    // flags before the change, 0xFFFF (-1 for the others) when there is none.
    UINT state(HMENU menu, UINT item, UINT flags) const;
    int enable(HMENU menu, UINT item, UINT flags);
    int check(HMENU menu, UINT item, UINT flags);
    bool modify(HMENU menu, UINT item, UINT flags, UINT id_or_popup, LPCSTR text);
    bool append(HMENU menu, UINT flags, UINT id_or_popup, LPCSTR text);
    // Copies the text with its '&' and tab, bounded; returns its length.
    int string(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags) const;

    // Told of the menu whose items changed, so what shows it can be drawn again.
    void set_change_handler(std::function<void(HMENU)> handler) { changed_ = std::move(handler); }

private:
    void fill(Menu& menu, const MENUITEMTEMPLATE* items, int count);
    Found by_command(HMENU menu, UINT id, int depth) const;
    void changed(HMENU menu) const {
        if (changed_) changed_(menu);
    }
    // Tells the window hooks that an item's flags or text changed.
    static void noted(const Found& f, UINT flags_before, const std::string* text_before);

    HandleTable<Menu> menus_{0x0100};
    std::function<void(HMENU)> changed_;
};

}  // namespace platform::user
