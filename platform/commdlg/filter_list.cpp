/*
 * Walks the zero-separated filter text into name and pattern pairs and turns the record's 1-based
 * index into a vector index.
 */
#include "platform/commdlg/filter_list.h"

#include <cstring>

namespace platform::commdlg {

std::vector<Filter> parse_filters(LPCSTR filters) {
    std::vector<Filter> out;
    if (!filters) return out;
    for (const char* p = filters; *p;) {
        Filter f;
        f.name = p;
        // The + 1 steps over the terminator: for "Waves" p moves by 6.
        p += f.name.size() + 1;
        if (!*p) break;
        f.pattern = p;
        p += f.pattern.size() + 1;
        out.push_back(std::move(f));
    }
    return out;
}

int first_filter(const std::vector<Filter>& filters, DWORD filter_index) {
    // An empty list also gives 0, so check for that before indexing.
    if (filter_index == 0 || filter_index > filters.size()) return 0;
    return static_cast<int>(filter_index) - 1;
}

}  // namespace platform::commdlg
