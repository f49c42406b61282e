// DOS paths over the host file system: resolves a program-side path such as
// c:\music\song.wav (absolute, relative, drive-qualified, with "." and "..") to
// the host file it names, and a host path back to its DOS form. Short (8.3)
// names are resolved to the long host names they stand for.
//
// It does not open files (the callers do, with the host path) and it does not
// keep the current drive and directories (platform/dos/current_directory.h does).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::dos {

// The longest DOS path the program may name; a longer one is refused, never cut.
constexpr std::size_t max_path_length = 79;

// The host path of a DOS path, relative ones taken from the current drive and
// its current directory. Every directory on the way must exist; the last
// component need not (a file about to be created): an existing host entry
// whose long or short name matches it (case ignored) is used, otherwise the
// lower-case DOS name is appended. False for a path longer than
// max_path_length, an unknown drive, a missing directory or a name DOS cannot
// hold.
bool to_host_path(std::string_view dos_path, std::string& host_path);

// The DOS path ("c:\music\song.wav", lower case, short names where the host
// names are not valid 8.3 names) of a host path that lies in a drive of the
// drive table. False when no drive holds it or the result would be longer than
// max_path_length.
bool host_to_dos_path(std::string_view host_path, std::string& dos_path);

}  // namespace platform::dos
