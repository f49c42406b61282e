#include "platform/kernel/proc_instances.h"

#include <map>

namespace platform::kernel {

FARPROC make_proc_instance(FARPROC proc, HINSTANCE) {
    if (proc) ++proc_instances()[proc];
    return proc;
}

void free_proc_instance(FARPROC proc) {
    auto it = proc_instances().find(proc);
    if (it == proc_instances().end()) return;
    if (--it->second == 0) proc_instances().erase(it);
}

size_t live_proc_instances(FARPROC proc) {
    if (proc) {
        auto it = proc_instances().find(proc);
        return it == proc_instances().end() ? 0 : it->second;
    }
    size_t n = 0;
    for (const auto& [p, count] : proc_instances()) n += count;
    return n;
}

}  // namespace platform::kernel
