/*
 * Hooks the window manager's state into the kernel's modules for a task and hands out references
 * to it.
 */
#include "platform/user/core/core_state.h"

#include "platform/kernel/instance.h"
#include "platform/user/core/accessible_bridge.h"

namespace platform::user {

void CoreState::host_changing() { window_manager.leave_host(); }

void CoreState::task_ending() { window_manager.forget_windows(); }

void start_core() {
    kernel::start_module(kernel::Module::user_core, std::make_unique<CoreState>());
    // Comes after start_module, since window_manager() reaches the CoreState registered there.
    window_manager().accessible().start();
    // The lambdas capture nothing and look up shared_classes() at each call, which makes the
    // object if needed.
    kernel::instance().share_classes(
        {[] { shared_classes().start_publishing(); }, [] { return shared_classes().adopt(); }});
}

WindowManager& window_manager() { return kernel::state_of<CoreState>().window_manager; }

SharedClasses& shared_classes() {
    std::unique_ptr<SharedClasses>& shared = kernel::state_of<CoreState>().shared_classes;
    if (!shared) shared = std::make_unique<SharedClasses>(kernel::instance_file(".instance.classes"));
    return *shared;
}

}  // namespace platform::user
