// Every module above the kernel keeps what it owns for a task in one struct of
// its own, a ModuleState, which the task holds. A module's start function makes
// its state and gives it to the task; the platform starts them from the bottom
// of the layers up (platform/platform.h), and the task ends them in the reverse
// order. The kernel knows the modules by number only: each module defines its
// own accessors, one a member, named for the member (dos::drives(),
// gdi::objects(), user::window_manager()).
#pragma once

#include <cstddef>
#include <memory>

namespace platform::kernel {

// In the order in which the platform starts them: each may use those before it.
enum class Module { dos, gdi, user_core, user_controls, user_dialogs, user_menus, commdlg, media, shellapi, count };

class ModuleState {
public:
    virtual ~ModuleState() = default;
    // Another host is about to be installed: whatever the module opened on the
    // old host's devices closes now, while they are still there.
    virtual void host_changing() {}
    // The task is ending: runs for every module, the last started first, before
    // any state goes, so that what a module releases at its end (the windows) may
    // still use every other module's tables.
    virtual void task_ending() {}
};

// Gives the current task a module's state; a module starts once.
void start_module(Module module, std::unique_ptr<ModuleState> state);
// The module's state in the current task, which must have started it.
ModuleState& module_state(Module module);

// The state of the module whose struct is T (which names its Module as kModule).
template <class T>
T& state_of() {
    return static_cast<T&>(module_state(T::kModule));
}

}  // namespace platform::kernel
