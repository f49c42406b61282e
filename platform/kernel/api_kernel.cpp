// The kernel API of platform/kernel.h, forwarded into platform/kernel and the DOS
// services.
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/dos/drives.h"
#include "platform/dos/paths.h"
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

int GetModuleFileName(HINSTANCE, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    std::string host = platform::kernel::module_file_path();
    std::string dos;
    // Outside every drive of the drive table the program's file has no DOS name.
    if (!platform::dos::host_to_dos_path(host, dos)) dos.clear();
    int n = std::min(static_cast<int>(dos.size()), size - 1);
    std::memcpy(buffer, dos.data(), n);
    buffer[n] = 0;
    return n;
}

UINT GetDriveType(int drive) { return platform::dos::drive_type(drive); }
