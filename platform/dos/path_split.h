// Splitting a DOS path into drive, directory, name and extension, as the C
// runtime's splitpath does: "c:\music\song.wav" gives "c:", "\music\", "song"
// and ".wav". Purely textual: nothing is looked up.
#pragma once

#include <string>
#include <string_view>

namespace platform::dos {

struct PathParts {
    std::string drive;      // "c:" or empty
    std::string directory;  // up to and including the last '\' or '/'
    std::string name;
    std::string extension;  // from the last dot of the name, dot included
};

PathParts split_path(std::string_view path);

}  // namespace platform::dos
