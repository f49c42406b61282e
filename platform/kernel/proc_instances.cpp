/*
 * Counts live procedure instances in the current task's map, so each task keeps its own counts.
 * Making one returns the procedure itself, and freeing takes one off its count.
 */
#include "platform/kernel/proc_instances.h"

#include <map>

#include "platform/kernel/task.h"

namespace platform::kernel {

namespace {

std::map<FARPROC, size_t>& live() { return Task::current().proc_instances(); }

}  // namespace

FARPROC make_proc_instance(FARPROC proc, HINSTANCE) {
    if (proc) ++live()[proc];
    return proc;
}

void free_proc_instance(FARPROC proc) {
    auto it = live().find(proc);
    if (it == live().end()) return;
    // An entry goes at zero, so the map holds only live procedures.
    if (--it->second == 0) live().erase(it);
}

size_t live_proc_instances(FARPROC proc) {
    if (proc) {
        auto it = live().find(proc);
        return it == live().end() ? 0 : it->second;
    }
    size_t n = 0;
    for (const auto& [p, count] : live()) n += count;
    return n;
}

}  // namespace platform::kernel
