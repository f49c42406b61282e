// Find-first and find-next: the entries of a directory matching a pattern, or a
// drive's volume label. Each search is taken whole at find-first and handed out
// one entry at a time; the find record holds the number of its search.
//
// Searches that are never run to their end are forgotten once a few dozen
// newer ones exist, as nothing tells when a caller gives one up.
#pragma once

#include "platform/dos.h"

#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

namespace platform::dos {

class FileSearch {
public:
    int find_first(std::string_view pattern, unsigned attributes, dos_find_t& record);
    int find_next(dos_find_t& record);

private:
    struct Search {
        uint32_t id = 0;
        std::deque<dos_find_t> results;
    };
    int hand_out(Search& search, dos_find_t& record);

    uint32_t next_id_ = 1;
    std::deque<Search> searches_;
};

// The 8.3 form of a volume label: a dot after the eighth character.
std::string label_as_name(std::string_view label);

// The task's open searches.
FileSearch& file_search();

}  // namespace platform::dos
