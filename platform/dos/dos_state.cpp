/*
 * Installs one DosState on the current task and hands out references into it, so that all callers
 * share the same state. start() has to come before the accessors.
 */
#include "platform/dos/dos_state.h"

namespace platform::dos {

void start() { kernel::start_module(kernel::Module::dos, std::make_unique<DosState>()); }

LoadedDrives& loaded_drives() { return kernel::state_of<DosState>().loaded_drives; }

DirectoryCache& directories() { return kernel::state_of<DosState>().directories; }

CurrentDirectory& current_directory() { return kernel::state_of<DosState>().current_directory; }

FileSearch& file_search() { return kernel::state_of<DosState>().file_search; }

Random& random() { return kernel::state_of<DosState>().random; }

}  // namespace platform::dos
