// The Recorder's module-level state read for the tests. Its flag `testing`
// shares its name with GoogleTest's namespace, so the state is read here, in a
// file of its own that does not see that namespace.
#pragma once

#include <string>

#include "platform/types.h"

namespace recorder_test {

struct Flags {
    int recording, testing, paused;
    bool operator==(const Flags&) const = default;
};

Flags recorder_flags();
bool recorder_modified();
bool recorder_busy();
std::string recorder_save_path();
std::string recorder_file_title();
DWORD recorder_filter_index();

}  // namespace recorder_test
