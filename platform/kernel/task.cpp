/*
 * Keeps the one pointer to the current task and routes the kernel's free accessors through it. A
 * TaskScope builds a Task, which makes itself current; modules must be started on it before
 * module_state can find their states. Misuse, such as a second start, prints a line and aborts.
 * Tasks nest through the saved previous pointer, so they must end in the reverse order of their
 * making.
 */
#include "platform/kernel/task.h"

#include <cstdio>
#include <cstdlib>

#include "platform/kernel/host_in_use.h"
#include "platform/kernel/task_scope.h"

namespace platform::kernel {

namespace {

Task* current_task = nullptr;

[[noreturn]] void misuse(const char* what) {
    std::fprintf(stderr, "sonatine: %s\n", what);
    std::abort();
}

}  // namespace

Task::Current::Current(Task* task) : previous(current_task) { current_task = task; }

Task::Current::~Current() { current_task = previous; }

Task::Task() : current_(this) {}

Task::~Task() {
    for (auto m = started_.rbegin(); m != started_.rend(); ++m) modules_[static_cast<size_t>(*m)]->task_ending();
    // A state stays reachable while it is destroyed, as a member of the task would:
    // a member that goes may still use the members declared before it.
    for (auto m = started_.rbegin(); m != started_.rend(); ++m) {
        std::unique_ptr<ModuleState>& slot = modules_[static_cast<size_t>(*m)];
        // reset() would null the slot before running the destructor, and a module() call from
        // inside it would then abort.
        delete slot.get();
        slot.release();
    }
}

Task& Task::current() {
    if (!current_task) misuse("the platform was called with no task");
    return *current_task;
}

void Task::install_host(const host::Host& host) {
    // The modules are told while host_ is still the old host, so they can still reach it to let go
    // of what they hold.
    for (auto m = started_.rbegin(); m != started_.rend(); ++m) modules_[static_cast<size_t>(*m)]->host_changing();
    host_ = host;
}

void Task::start_module(Module module, std::unique_ptr<ModuleState> state) {
    std::unique_ptr<ModuleState>& slot = modules_[static_cast<size_t>(module)];
    if (slot) misuse("a module was started twice in one task");
    slot = std::move(state);
    started_.push_back(module);
}

ModuleState& Task::module(Module module) {
    std::unique_ptr<ModuleState>& slot = modules_[static_cast<size_t>(module)];
    if (!slot) misuse("the platform used a module that its task has not started");
    return *slot;
}

TaskScope::TaskScope() : task_(std::make_unique<Task>()) {}

// Defined here because unique_ptr needs the complete Task to delete it, and the header only
// declares the class.
TaskScope::~TaskScope() = default;

void start_module(Module module, std::unique_ptr<ModuleState> state) {
    Task::current().start_module(module, std::move(state));
}

ModuleState& module_state(Module module) { return Task::current().module(module); }

host::Host& host() { return Task::current().host(); }

void install_host(const host::Host& host) { Task::current().install_host(host); }

ResourceTable& resources() { return Task::current().resources(); }

LibraryRegistry& libraries() { return Task::current().libraries(); }

ProcInstanceTable& proc_instances() { return Task::current().proc_instances(); }

TaskInstance& instance() { return Task::current().instance(); }

}  // namespace platform::kernel
