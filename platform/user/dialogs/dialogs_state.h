// What the dialogs keep for a task: the dialog manager. The dialog class and
// the message box's icon class register as they start, and the dialogs listen
// to the focus that controls note, so the default push button follows it.
#pragma once

#include "platform/kernel/module_state.h"
#include "platform/user/dialogs/dialog_manager.h"

namespace platform::user {

struct DialogsState : kernel::ModuleState {
    static constexpr kernel::Module kModule = kernel::Module::user_dialogs;

    DialogManager dialogs;
};

// Starts the dialogs on the current task.
void start_dialogs();

}  // namespace platform::user
