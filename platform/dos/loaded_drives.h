// The drive table in use: loaded on first use, replaced by reload_drives, with
// the program folder's own drive when no listed drive reaches it and the mount
// table it is built from (this machine's unless a test stands for another).
#pragma once

#include <optional>
#include <vector>

#include "platform/dos/drive_table.h"
#include "platform/dos/drives.h"

namespace platform::dos {

struct LoadedDrives {
    LoadedDrives();

    bool loaded = false;
    unsigned generation = 0;
    std::vector<Drive> drives;
    std::optional<Drive> module_drive;
    MountSource mounts;
};

// The task's drive table.
LoadedDrives& loaded_drives();

}  // namespace platform::dos
