// The type filters of a file dialog, read from the record's lpstrFilter: pairs
// of a name shown to the user and a pattern ("*.wav" or "*.wav;*.mid"), each
// zero-terminated, the list ended by an empty text. It does not list files.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

namespace platform::commdlg {

struct Filter {
    std::string name;
    std::string pattern;
};

// The pairs in order; a name without its pattern ends the list. Empty for 0.
std::vector<Filter> parse_filters(LPCSTR filters);

// The 0-based filter to start with for a record's 1-based nFilterIndex: 0 for
// 0 and for an index past the last filter.
int first_filter(const std::vector<Filter>& filters, DWORD filter_index);

}  // namespace platform::commdlg
