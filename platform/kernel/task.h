// The task: the one owner of the platform's state, seen by the kernel alone. It
// holds the host in use and the kernel's own tables (resources, libraries,
// procedure instances, the instance), and one state for every other module,
// which the module's start function gives it (module_state.h). The states end
// in the reverse of the order they started, after every one has been told that
// the task ends; the kernel's own tables go last, so nothing is used after the
// table it needs has gone. The modules reach their tables through accessors
// that look the current task up; there is no other state.
//
// A task is current from its construction to its destruction; a task made while
// another is current hides it until it ends.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/host/host.h"
#include "platform/kernel/instance.h"
#include "platform/kernel/library_registry.h"
#include "platform/kernel/module_state.h"
#include "platform/kernel/proc_instances.h"
#include "platform/kernel/resource_table.h"

namespace platform::kernel {

class Task {
public:
    Task();
    ~Task();
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    // The task in use. Calling the platform with no task is a programming error.
    static Task& current();

    host::Host& host() { return host_; }
    void install_host(const host::Host& host);
    ResourceTable& resources() { return resources_; }
    LibraryRegistry& libraries() { return libraries_; }
    ProcInstanceTable& proc_instances() { return proc_instances_; }
    TaskInstance& instance() { return instance_; }

    void start_module(Module module, std::unique_ptr<ModuleState> state);
    ModuleState& module(Module module);

private:
    // Makes the task current before any table is built (tables reach each other
    // through the accessors while they start) and gives the previous one back
    // after the last has gone.
    struct Current {
        explicit Current(Task* task);
        ~Current();
        Task* previous;
    };

    Current current_;
    host::Host host_;
    ResourceTable resources_;
    LibraryRegistry libraries_;
    ProcInstanceTable proc_instances_;
    TaskInstance instance_;
    std::array<std::unique_ptr<ModuleState>, static_cast<size_t>(Module::count)> modules_;
    std::vector<Module> started_;  // in the order the modules started
};

}  // namespace platform::kernel
