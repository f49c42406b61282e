// One menu: a bar or a popup, its items in order. An item is a command with an
// identifier, a separator, or a popup holding another menu; its text may carry a
// '&' mnemonic and a "\t" part drawn right-aligned. This is data only: handles,
// lookup across popups, drawing and tracking live elsewhere.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/user.h"

namespace platform::user {

struct MenuItem {
    UINT flags = 0;  // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_SEPARATOR, MF_POPUP, MF_MENUBREAK
    UINT id = 0;     // the command; a popup item's id is its popup's handle
    HMENU popup = 0;
    std::string text;

    bool separator() const { return (flags & MF_SEPARATOR) != 0; }
    bool is_popup() const { return (flags & MF_POPUP) != 0; }
    // Grayed or disabled: shown but not chosen.
    bool inactive() const { return (flags & (MF_GRAYED | MF_DISABLED)) != 0; }
    // The text before the tab, and after it ("" when there is no tab).
    std::string_view label() const;
    std::string_view accelerator() const;
    // The lower-case mnemonic character, 0 when the text has none.
    unsigned char mnemonic() const;
};

// The flags an item keeps from what a caller passes; the rest (MF_BYPOSITION,
// MF_CHANGE, ...) only say how to find or change the item.
constexpr UINT kItemFlagMask = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MF_POPUP | MF_MENUBREAK;

class Menu {
public:
    explicit Menu(bool popup) : popup_(popup) {}

    bool is_popup() const { return popup_; }
    std::vector<MenuItem>& items() { return items_; }
    const std::vector<MenuItem>& items() const { return items_; }
    int count() const { return static_cast<int>(items_.size()); }
    MenuItem* at(int position);
    void append(UINT flags, UINT id_or_popup, LPCSTR text);
    // Sets an item as AppendMenu would have made it.
    static void assign(MenuItem& item, UINT flags, UINT id_or_popup, LPCSTR text);

    // The position of the first item whose mnemonic is `character` (any case)
    // and that can be chosen, else of the first grayed one with it; -1 when
    // none. Two items may share a letter: the one that can act takes it.
    int find_mnemonic(unsigned char character) const;

private:
    bool popup_;
    std::vector<MenuItem> items_;
};

}  // namespace platform::user
