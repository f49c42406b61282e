// Procedure instances: MakeProcInstance gives a callable address for a callback
// and FreeProcInstance releases it. On this platform the address is the procedure
// itself; the task's table counts the live instances so that tests can check that
// each is released.
#pragma once

#include <cstddef>
#include <map>

#include "platform/types.h"

namespace platform::kernel {

class ProcInstanceTable {
public:
    FARPROC make(FARPROC proc);
    void free(FARPROC proc);
    // Live instances of proc (all procedures when proc is null).
    size_t live(FARPROC proc) const;

private:
    std::map<FARPROC, size_t> live_;
};

// The task's table.
ProcInstanceTable& proc_instances();

FARPROC make_proc_instance(FARPROC proc, HINSTANCE instance);
void free_proc_instance(FARPROC proc);
size_t live_proc_instances(FARPROC proc = nullptr);

}  // namespace platform::kernel
