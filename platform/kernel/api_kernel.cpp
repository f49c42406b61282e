// The kernel API of platform/kernel.h, forwarded into platform/kernel. The
// module's file name and the drive type are DOS services, answered in
// platform/dos (api_drive_and_module.cpp).
#include "platform/kernel.h"
#include "platform/kernel/instance.h"
#include "platform/kernel/libraries.h"
#include "platform/kernel/proc_instances.h"

HINSTANCE LoadLibrary(LPCSTR name) { return platform::kernel::load_library(name); }
void FreeLibrary(HINSTANCE library) { platform::kernel::free_library(library); }

FARPROC MakeProcInstance(FARPROC proc, HINSTANCE instance) {
    return platform::kernel::make_proc_instance(proc, instance);
}
void FreeProcInstance(FARPROC proc) { platform::kernel::free_proc_instance(proc); }
