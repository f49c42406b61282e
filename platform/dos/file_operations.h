// Renaming and removing files named by DOS paths, for programs that write a new
// file beside an old one and put it in the old one's place once it is whole.
//
// It opens no files (TextStream does) and changes no directories.
#pragma once

#include <string_view>

namespace platform::dos {

// Gives the file `from` the name `to` in one step, replacing a file that already
// has that name, so that a reader sees either the old file or the new one. Both
// must lie on the same drive. False when either path cannot be resolved, `from`
// does not exist or the host refuses.
bool rename_file(std::string_view from, std::string_view to);

// Deletes the file; false when the path cannot be resolved, names no file or
// names a directory.
bool remove_file(std::string_view path);

}  // namespace platform::dos
