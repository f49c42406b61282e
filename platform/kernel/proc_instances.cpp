/*
 * Counts make and free calls by procedure address and drops an entry when its count reaches zero.
 */
#include "platform/kernel/proc_instances.h"

namespace platform::kernel {

FARPROC ProcInstanceTable::make(FARPROC proc) {
    if (proc) ++live_[proc];
    return proc;
}

void ProcInstanceTable::free(FARPROC proc) {
    auto it = live_.find(proc);
    // Freeing an address with no live instance does nothing, which keeps the unsigned count from
    // wrapping below zero.
    if (it == live_.end()) return;
    if (--it->second == 0) live_.erase(it);
}

size_t ProcInstanceTable::live(FARPROC proc) const {
    if (proc) {
        auto it = live_.find(proc);
        return it == live_.end() ? 0 : it->second;
    }
    size_t n = 0;
    // Two instances of one procedure and one of another give 3.
    for (const auto& [p, count] : live_) n += count;
    return n;
}

FARPROC make_proc_instance(FARPROC proc, HINSTANCE) { return proc_instances().make(proc); }

void free_proc_instance(FARPROC proc) { proc_instances().free(proc); }

size_t live_proc_instances(FARPROC proc) { return proc_instances().live(proc); }

}  // namespace platform::kernel
