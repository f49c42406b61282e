// What the menus keep for a task: the menu manager, which gives every new
// top-level window its bar and system menu from the moment the menus start.
#pragma once

#include "platform/kernel/module_state.h"
#include "platform/user/menus/menu_manager.h"

namespace platform::user {

struct MenusState : kernel::ModuleState {
    static constexpr kernel::Module kModule = kernel::Module::user_menus;

    MenuManager menus;
};

// Starts the menus on the current task.
void start_menus();

}  // namespace platform::user
