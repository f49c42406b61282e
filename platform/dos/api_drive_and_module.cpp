// The kernel calls of platform/kernel.h that the DOS services answer: the
// module's file name as a DOS path, and the kind of a drive.
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/dos/drives.h"
#include "platform/dos/paths.h"
#include "platform/kernel.h"
#include "platform/kernel/instance.h"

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
