// The menu functions of the API: forwarders into the menu module.
#include "platform/kernel/resources.h"
#include "platform/user/menus/menu_manager.h"
#include "platform/user/menus/menu_popup_window.h"

using platform::user::menus;

// Finds the menu resource by name and builds a menu from its data; 0 when there is no such
// resource.
HMENU LoadMenu(HINSTANCE instance, LPCSTR name) {
    const platform::kernel::Resource* r =
        platform::kernel::find_resource(instance, platform::kernel::ResourceType::Menu, name);
    return r ? LoadMenuIndirect(static_cast<const MENUTEMPLATE*>(r->data)) : 0;
}

HMENU LoadMenuIndirect(const MENUTEMPLATE* tmpl) { return tmpl ? menus().table().load(*tmpl) : 0; }
HMENU CreateMenu() { return menus().table().create(false); }
HMENU CreatePopupMenu() { return menus().table().create(true); }
BOOL DestroyMenu(HMENU menu) { return menus().table().destroy(menu) ? TRUE : FALSE; }
HMENU GetMenu(HWND hwnd) { return menus().get_menu(hwnd); }
BOOL SetMenu(HWND hwnd, HMENU menu) { return menus().set_menu(hwnd, menu, true); }

// Gives 0 for an unknown menu, a position out of range or an item that is not a popup.
HMENU GetSubMenu(HMENU menu, int position) {
    platform::user::Menu* m = menus().table().find(menu);
    platform::user::MenuItem* item = m ? m->at(position) : nullptr;
    return item && item->is_popup() ? item->popup : 0;
}

HMENU GetSystemMenu(HWND hwnd, BOOL revert) { return menus().system_menu(hwnd, revert != FALSE); }

// An unknown handle gives -1, which sets it apart from an empty menu's 0.
int GetMenuItemCount(HMENU menu) {
    platform::user::Menu* m = menus().table().find(menu);
    return m ? m->count() : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
    platform::user::Menu* m = menus().table().find(menu);
    platform::user::MenuItem* item = m ? m->at(position) : nullptr;
    // A popup item has no command, so it answers 0xFFFF just as a missing item does. A separator
    // answers 0, the identifier Menu::assign() gives it.
    return !item || item->is_popup() ? 0xFFFF : item->id;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) { return menus().table().state(menu, item, flags); }

int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags) {
    return menus().table().string(menu, item, buffer, size, flags);
}

// With MF_POPUP in flags, idOrPopup is the handle of the menu to attach; otherwise it is the
// command identifier.
BOOL AppendMenu(HMENU menu, UINT flags, UINT idOrPopup, LPCSTR text) {
    return menus().table().append(menu, flags, idOrPopup, text) ? TRUE : FALSE;
}

BOOL ModifyMenu(HMENU menu, UINT item, UINT flags, UINT idOrPopup, LPCSTR text) {
    return menus().table().modify(menu, item, flags, idOrPopup, text) ? TRUE : FALSE;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags) { return menus().table().enable(menu, item, flags); }
BOOL CheckMenuItem(HMENU menu, UINT item, UINT flags) { return menus().table().check(menu, item, flags); }
void DrawMenuBar(HWND hwnd) { menus().draw_menu_bar(hwnd); }

// The flags, the reserved value and the rectangle are ignored. An unknown menu is refused before
// tracking starts; otherwise the result is TRUE whether or not the user chose something.
BOOL TrackPopupMenu(HMENU menu, UINT, int x, int y, int, HWND owner, const RECT*) {
    if (!menus().table().find(menu)) return FALSE;
    menus().tracker().track_popup(owner, menu, {x, y});
    return TRUE;
}
