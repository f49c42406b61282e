// What the DOS services keep for a task: the drive table in use, the
// directories read lately, the current drive and directories, the open
// searches and the pseudo-random generator. Each has its accessor, named for
// it and declared with its class.
#pragma once

#include "platform/dos/current_directory.h"
#include "platform/dos/directory_cache.h"
#include "platform/dos/file_search.h"
#include "platform/dos/loaded_drives.h"
#include "platform/dos/random.h"
#include "platform/kernel/module_state.h"

namespace platform::dos {

struct DosState : kernel::ModuleState {
    static constexpr kernel::Module kModule = kernel::Module::dos;

    LoadedDrives loaded_drives;
    DirectoryCache directories;
    CurrentDirectory current_directory;
    FileSearch file_search;
    Random random;
};

// Starts the DOS services on the current task.
void start();

}  // namespace platform::dos
