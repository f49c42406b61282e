/*
 * Starts the dialogs' per-task state and their window classes; dialogs() reads that state, so
 * start_dialogs() has to run on the task first.
 */
#include "platform/user/dialogs/dialogs_state.h"

#include <memory>

#include "platform/user/dialogs/message_box_icon.h"

namespace platform::user {

void start_dialogs() {
    kernel::start_module(kernel::Module::user_dialogs, std::make_unique<DialogsState>());
    install_dialogs();
    MessageBoxIcon::register_class();
}

DialogManager& dialogs() { return kernel::state_of<DialogsState>().dialogs; }

}  // namespace platform::user
