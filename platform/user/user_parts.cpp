// The user library put together: the parts outside core join the window manager
// when it starts. The menus give every top-level window its bar and system menu;
// each part tells the accessible tree what its classes are.
#include "platform/user/controls/standard_classes.h"
#include "platform/user/core/accessible_bridge.h"
#include "platform/user/core/window_manager.h"
#include "platform/user/dialogs/dialog_manager.h"
#include "platform/user/menus/menu_manager.h"

namespace platform::user {

void start_user_parts() {
    window_manager().accessible().start();
    register_standard_classes();
    install_dialogs();
    menus();
}

}  // namespace platform::user
