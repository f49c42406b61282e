// Procedure instances: MakeProcInstance gives a callable address for a callback
// and FreeProcInstance releases it. On this platform the address is the procedure
// itself; the table counts the live instances so that tests can check that each
// is released.
#pragma once

#include <cstddef>
#include <map>

#include "platform/types.h"

namespace platform::kernel {

FARPROC make_proc_instance(FARPROC proc, HINSTANCE instance);
void free_proc_instance(FARPROC proc);
// Live instances of proc (all procedures when proc is null).
size_t live_proc_instances(FARPROC proc = nullptr);
// The task's table: how many instances of each procedure are live.
std::map<FARPROC, size_t>& proc_instances();

}  // namespace platform::kernel
