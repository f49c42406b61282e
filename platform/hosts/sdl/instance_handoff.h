// Files named on the command line of a second start go to the instance that
// already runs, over the session bus, so that no second window opens for them.
#pragma once

#include <string>
#include <vector>

namespace platform::host::sdl {

// The files that the command line names (read_command_line's operands) as
// absolute host paths, relative ones taken from the working directory.
std::vector<std::string> command_line_files(const std::vector<std::string>& operands);

enum class Handoff {
    kNoInstance,  // none runs, or there is no session bus: this start opens its window
    kHanded,      // the running instance took every file
    kRefused,     // it answered, and refused at least one file (said on stderr)
    kNotTaken,    // it did not answer in time, or the name's owner is no Sonatine
                  // (said on stderr): this start opens its window with what is left
};

struct HandoffResult {
    Handoff outcome = Handoff::kNoInstance;
    std::vector<std::string> left;  // the files no instance took, in order
};

// When an instance owns the player's bus name, and its executable is
// Sonatine's, each file is offered to it with OpenUri, in order; an instance
// that does not answer within two seconds is given no more. A name held by
// another program is given nothing at all.
HandoffResult hand_files_to_running_instance(const std::vector<std::string>& host_paths);

}  // namespace platform::host::sdl
