// What the window manager's core keeps for a task: the window manager itself
// and the classes shared with other instances of the program. When the task
// ends, the windows go first, while every table that their state uses is still
// there; when another host is installed, the windows leave the old one's screen.
#pragma once

#include <memory>

#include "platform/kernel/module_state.h"
#include "platform/user/core/shared_classes.h"
#include "platform/user/core/window_manager.h"

namespace platform::user {

struct CoreState : kernel::ModuleState {
    static constexpr kernel::Module kModule = kernel::Module::user_core;

    void host_changing() override;
    void task_ending() override;

    WindowManager window_manager;
    std::unique_ptr<SharedClasses> shared_classes;  // made on first use
};

// Starts the window manager's core on the current task.
void start_core();

}  // namespace platform::user
