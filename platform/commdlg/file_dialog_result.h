// Writing a confirmed choice back into the dialog's record: the full path, the
// name without directory, the offsets of name and extension, the filter chosen
// and the Read Only box. Nothing is written when the path or the name does not
// fit its buffer.
#pragma once

#include <string>

#include "platform/commdlg.h"

namespace platform::commdlg {

struct FileChoice {
    std::string path;        // full DOS path, lower case
    DWORD filter_index = 0;  // 1-based; 0 when the dialog had no filters
    bool read_only = false;
};

// False, with the record unchanged, when a buffer is too small.
bool write_result(OPENFILENAME& ofn, const FileChoice& choice);

}  // namespace platform::commdlg
