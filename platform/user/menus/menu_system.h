// The system menu of a top-level window: Restore, Move, Size, Minimize, Maximize
// and Close with the system commands (SC_*) as identifiers. Before it opens, the
// items that do not apply to the window as it is now are grayed: Restore unless it
// is minimised, Size without a sizing frame, Minimize and Maximize without their
// boxes. Choosing an item sends WM_SYSCOMMAND; that is the menu loop's work.
#pragma once

#include "platform/user.h"
#include "platform/user/menus/menu_table.h"

namespace platform::user {

class MenuSystem {
public:
    static HMENU build(MenuTable& table);
    static void update(MenuTable& table, HMENU menu, DWORD window_style);
};

}  // namespace platform::user
