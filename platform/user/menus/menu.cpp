/*
 * Cuts an item's one text into label, right-hand part and mnemonic whenever asked, and finds items
 * by position or letter. The views handed out point into the item's own text, so they last only
 * while that text is unchanged.
 */
#include "platform/user/menus/menu.h"

#include "platform/kernel/codepage.h"

namespace platform::user {

std::string_view MenuItem::label() const {
    std::string_view t = text;
    return t.substr(0, t.find('\t'));
}

std::string_view MenuItem::accelerator() const {
    std::string_view t = text;
    size_t tab = t.find('\t');
    return tab == std::string_view::npos ? std::string_view{} : t.substr(tab + 1);
}

// Reads the label only, so an '&' after the tab is ignored, as is one that ends the label. "R&&D
// &Plan" skips the pair and gives 'p'.
unsigned char MenuItem::mnemonic() const {
    std::string_view t = label();
    for (size_t i = 0; i + 1 < t.size(); ++i) {
        if (t[i] != '&') continue;
        if (t[i + 1] != '&') return kernel::ansi_lower(static_cast<unsigned char>(t[i + 1]));
        ++i;  // "&&" is a literal ampersand
    }
    return 0;
}

MenuItem* Menu::at(int position) {
    return position >= 0 && position < count() ? &items_[static_cast<size_t>(position)] : nullptr;
}

void Menu::assign(MenuItem& item, UINT flags, UINT id_or_popup, LPCSTR text) {
    // The flags go in first because is_popup() and separator() below read them from the item.
    item.flags = flags & kItemFlagMask;
    item.popup = item.is_popup() ? id_or_popup : 0;
    item.id = item.separator() ? 0 : id_or_popup;
    item.text = item.separator() || !text ? "" : text;
}

void Menu::append(UINT flags, UINT id_or_popup, LPCSTR text) {
    MenuItem item;
    assign(item, flags, id_or_popup, text);
    items_.push_back(std::move(item));
}

int Menu::find_mnemonic(unsigned char character) const {
    unsigned char c = kernel::ansi_lower(character);
    int grayed = -1;
    for (int i = 0; i < count(); ++i) {
        const MenuItem& item = items_[static_cast<size_t>(i)];
        if (item.separator() || item.mnemonic() != c) continue;
        if (!item.inactive()) return i;
        // Remembered but not returned yet: a later item with the same letter may still be
        // choosable.
        if (grayed < 0) grayed = i;
    }
    return grayed;
}

}  // namespace platform::user
