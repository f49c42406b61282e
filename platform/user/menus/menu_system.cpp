/*
 * Builds the system menu from a fixed table and grays its items to suit a window style. build()
 * runs once per menu, while update() must run before each opening because the style may have
 * changed since. Both walk the same table, and items are matched by command, so their position
 * does not matter.
 */
#include "platform/user/menus/menu_system.h"

namespace platform::user {

namespace {

struct SystemItem {
    UINT command;
    LPCSTR text;
};

// The entry with command 0 and no text becomes the separator.
constexpr SystemItem kItems[] = {
    {SC_RESTORE, "&Restore"},   {SC_MOVE, "&Move"}, {SC_SIZE, "&Size"},           {SC_MINIMIZE, "Mi&nimize"},
    {SC_MAXIMIZE, "Ma&ximize"}, {0, nullptr},       {SC_CLOSE, "&Close\tAlt+F4"},
};

bool applies(UINT command, DWORD style) {
    switch (command) {
        case SC_RESTORE:
            // Restore applies to a maximized window as well as a minimized one.
            return (style & (WS_MINIMIZE | WS_MAXIMIZE)) != 0;
        case SC_SIZE:
            return (style & WS_THICKFRAME) && !(style & WS_MINIMIZE);
        case SC_MINIMIZE:
            return (style & WS_MINIMIZEBOX) && !(style & WS_MINIMIZE);
        case SC_MAXIMIZE:
            return (style & WS_MAXIMIZEBOX) && !(style & WS_MAXIMIZE);
        default:
            return true;
    }
}

}  // namespace

HMENU MenuSystem::build(MenuTable& table) {
    HMENU menu = table.create(true);
    for (const SystemItem& item : kItems)
        table.append(menu, item.text ? MF_STRING : MF_SEPARATOR, item.command, item.text);
    return menu;
}

void MenuSystem::update(MenuTable& table, HMENU menu, DWORD style) {
    // The separator is skipped because it has no command to find. If the program removed an item
    // from its copy, enable() finds nothing and changes nothing.
    for (const SystemItem& item : kItems)
        if (item.command) table.enable(menu, item.command, applies(item.command, style) ? MF_ENABLED : MF_GRAYED);
}

}  // namespace platform::user
