// The sonatine executable's command line, read as programs on this system read
// theirs: options may come before, between or after the files; "--" ends the
// options, so that everything after it is a file; a lone "-" is a file too. The
// only options are --help and --version, which print and end the program with
// status 0; any other word that starts with "-" is a usage error, which ends it
// with status 2. A file whose name starts with "-" is named as "./-name" or
// after "--". What becomes of the files (the hand-off to a copy that already
// runs, the queue) is not decided here.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace platform::host::sdl {

struct CommandLine {
    enum class Action { run, help, version, usage_error };
    Action action = Action::run;
    std::vector<std::string> files;  // the operands, in order and as typed
    std::string error;               // what was wrong, for usage_error
};

// The first of --help, --version or a wrong option decides the action, as it
// would for a program that handles each option as it meets it.
CommandLine read_command_line(int argc, const char* const* argv);

// What --help prints: the usage, the options and the environment variables that
// the program reads, as the manual page sonatine(1) names them.
const char* help_text();
// What --version prints: the program's name and its version.
std::string version_text();

// Prints what the action asks for (help and version to `out`, a usage error to
// `err`) and gives the exit status, or nothing when the program is to start.
std::optional<int> answer_before_start(const CommandLine& line, std::FILE* out, std::FILE* err);

}  // namespace platform::host::sdl
