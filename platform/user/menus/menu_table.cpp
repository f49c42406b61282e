/*
 * Owns the menus behind their handles and carries out the changes made to their items. A popup
 * item refers to its menu by handle, so walking down a tree goes through find() at each level.
 * locate() turns an identifier or position into the item and the menu that directly holds it. The
 * editing methods then share one order: save the old state, change the item, call changed() for
 * that menu, and let noted() report a real difference in flags or text.
 */
#include "platform/user/menus/menu_table.h"

#include <algorithm>
#include <cstring>

#include "platform/user/core/window_hooks.h"

namespace platform::user {

namespace {

// Popups nest only a few levels; a menu that holds itself must not recurse for ever.
constexpr int kMaxDepth = 16;

}  // namespace

HMENU MenuTable::create(bool popup) { return menus_.add(std::make_shared<Menu>(popup)); }

HMENU MenuTable::load(const MENUTEMPLATE& tmpl) {
    HMENU bar = create(false);
    if (Menu* m = find(bar)) fill(*m, tmpl.items, tmpl.itemCount);
    return bar;
}

void MenuTable::fill(Menu& menu, const MENUITEMTEMPLATE* items, int count) {
    for (int i = 0; i < count; ++i) {
        const MENUITEMTEMPLATE& t = items[i];
        if (!(t.flags & MF_POPUP)) {
            menu.append(t.flags, t.id, t.text);
            continue;
        }
        // The popup is made and filled before its item is appended, since the item needs the
        // popup's handle. The template's id is not used for a popup.
        HMENU popup = create(true);
        if (Menu* p = find(popup)) fill(*p, t.items, t.itemCount);
        menu.append(t.flags, popup, t.text);
    }
}

bool MenuTable::destroy(HMENU menu) {
    // Holding the menu keeps its items readable after it leaves the table. Removing it before
    // going into its popups also ends the recursion when a menu contains itself: the second visit
    // finds nothing.
    std::shared_ptr<Menu> m = menus_.hold(menu);
    if (!m) return false;
    menus_.remove(menu);
    for (const MenuItem& item : m->items())
        if (item.is_popup()) destroy(item.popup);
    return true;
}

// Depth first, in item order: a match inside an earlier popup wins over a later item of the outer
// menu. A popup item's id is a menu handle, so it is not compared with the command. The result
// names the menu holding the item, which may lie below the one passed in.
MenuTable::Found MenuTable::by_command(HMENU menu, UINT id, int depth) const {
    Menu* m = find(menu);
    if (!m || depth > kMaxDepth) return {};
    for (int i = 0; i < m->count(); ++i) {
        MenuItem& item = *m->at(i);
        if (item.is_popup()) {
            if (Found f = by_command(item.popup, id, depth + 1); f.item) return f;
        } else if (!item.separator() && item.id == id) {
            return {menu, i, &item};
        }
    }
    return {};
}

MenuTable::Found MenuTable::locate(HMENU menu, UINT item, UINT flags) const {
    // Only identifiers are searched for through nested popups; a position counts within the given
    // menu alone.
    if (!(flags & MF_BYPOSITION)) return by_command(menu, item, 0);
    Menu* m = find(menu);
    MenuItem* found = m ? m->at(item) : nullptr;
    return found ? Found{menu, static_cast<int>(item), found} : Found{};
}

// A popup with 3 items and only MF_POPUP (0x10) set gives 0x0310. The count is cut to 8 bits, so
// 256 items read as 0. 0xFFFF means the item was not found.
UINT MenuTable::state(HMENU menu, UINT item, UINT flags) const {
    Found f = locate(menu, item, flags);
    if (!f.item) return 0xFFFF;
    // A popup's state carries the number of its items in the high byte.
    if (const Menu* popup = f.item->is_popup() ? find(f.item->popup) : nullptr)
        return static_cast<UINT>(((popup->count() & 0xFF) << 8) | (f.item->flags & 0xFF));
    return f.item->flags;
}

void MenuTable::noted(const Found& f, UINT flags_before, const std::string* text_before) {
    bool text_changed = text_before && *text_before != f.item->text;
    if (f.item->flags == flags_before && !text_changed) return;
    WindowNote note{WindowChange::MenuItem};
    note.menu = f.menu;
    note.index = f.position;
    note.previous = static_cast<int>(flags_before);
    // Points at the caller's string, which lives only until the editing call returns. Null means
    // that the text stayed the same.
    note.old_text = text_changed ? text_before : nullptr;
    note_window(note);
}

int MenuTable::enable(HMENU menu, UINT item, UINT flags) {
    Found f = locate(menu, item, flags);
    if (!f.item) return -1;
    constexpr UINT kEnableBits = MF_GRAYED | MF_DISABLED;
    UINT before = f.item->flags;
    int previous = f.item->flags & kEnableBits;
    // Both bits are replaced together, so flags with neither of them enable the item; the mask
    // keeps MF_BYPOSITION and the like out of the stored flags.
    f.item->flags = static_cast<UINT>((f.item->flags & ~kEnableBits) | (flags & kEnableBits));
    changed(f.menu);
    noted(f, before, nullptr);
    return previous;
}

int MenuTable::check(HMENU menu, UINT item, UINT flags) {
    Found f = locate(menu, item, flags);
    if (!f.item) return -1;
    UINT before = f.item->flags;
    int previous = f.item->flags & MF_CHECKED;
    f.item->flags = static_cast<UINT>((f.item->flags & ~MF_CHECKED) | (flags & MF_CHECKED));
    changed(f.menu);
    noted(f, before, nullptr);
    return previous;
}

bool MenuTable::modify(HMENU menu, UINT item, UINT flags, UINT id_or_popup, LPCSTR text) {
    Found f = locate(menu, item, flags);
    if (!f.item) return false;
    UINT before = f.item->flags;
    // A copy, because assign() overwrites the item's text. A change of id alone calls changed()
    // but makes no note.
    std::string old_text = f.item->text;
    Menu::assign(*f.item, flags, id_or_popup, text);
    changed(f.menu);
    noted(f, before, &old_text);
    return true;
}

bool MenuTable::append(HMENU menu, UINT flags, UINT id_or_popup, LPCSTR text) {
    Menu* m = find(menu);
    // A popup item is accepted only if its menu exists already.
    if (!m || ((flags & MF_POPUP) && !find(id_or_popup))) return false;
    m->append(flags, id_or_popup, text);
    changed(menu);
    return true;
}

int MenuTable::string(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags) const {
    Found f = locate(menu, item, flags);
    if (!f.item) return 0;
    // Without a buffer the answer is the full length, not counting the terminator. "&Open\tCtrl+O"
    // gives 12; with a size of 6 it copies "&Open" and returns 5. The '&' and the tab count as
    // text.
    if (!buffer || size <= 0) return static_cast<int>(f.item->text.size());
    size_t n = std::min(f.item->text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, f.item->text.data(), n);
    buffer[n] = 0;
    return static_cast<int>(n);
}

}  // namespace platform::user
