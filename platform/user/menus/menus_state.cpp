/*
 * Puts the menu manager into the current task's module state and fetches it from there.
 */
#include "platform/user/menus/menus_state.h"

#include <memory>

namespace platform::user {

void start_menus() { kernel::start_module(kernel::Module::user_menus, std::make_unique<MenusState>()); }

MenuManager& menus() { return kernel::state_of<MenusState>().menus; }

}  // namespace platform::user
