// Resolving a DOS path step by step through the host directories: drive,
// current directory, ".", "..", and each name looked up by its short or long
// name, case ignored. Shared by path translation, chdir, listings and find-first.
//
// It keeps no state; the current drive and directories come from
// CurrentDirectory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::dos {

struct ResolvedPath {
    int drive = -1;
    std::vector<std::string> host_names;  // below the drive's root
    std::vector<std::string> dos_names;   // the same, as upper-case 8.3 names
    bool exists = true;                   // false: the last name is to be created
    bool directory = true;                // what the last name is, when it exists
};

enum class LastName { must_exist, may_be_new };

// False for a path longer than 79 characters, an unknown drive, a missing or
// non-directory component on the way, or (with may_be_new) a new last name
// that is not a valid 8.3 name.
bool resolve_dos_path(std::string_view dos_path, LastName last, ResolvedPath& out);

// The host path of a drive's directory given by host names below its root.
std::string host_path_of(int drive, const std::vector<std::string>& host_names);

// "C:\MUSIC\SONG.WAV" from a drive and upper-case names; the root is "C:\".
std::string dos_text_of(int drive, const std::vector<std::string>& dos_names);

// The drive a DOS path names with "x:" (0 = A), or -1; `rest` gets the remainder.
int split_drive(std::string_view dos_path, std::string_view& rest);

}  // namespace platform::dos
