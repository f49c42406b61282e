// Files named on the command line of a second start go to the instance that
// already runs, over the session bus, so that no second window opens for them.
#pragma once

#include <string>
#include <vector>

namespace platform::host::sdl {

// The files that the command line names (read_command_line's operands) as
// absolute host paths, relative ones taken from the working directory.
std::vector<std::string> command_line_files(const std::vector<std::string>& operands);
// True when an instance owns the player's bus name: each file is offered to it
// with OpenUri, in order, and one it refuses is reported on stderr. False when
// none runs or there is no session bus.
bool hand_files_to_running_instance(const std::vector<std::string>& host_paths);

}  // namespace platform::host::sdl
