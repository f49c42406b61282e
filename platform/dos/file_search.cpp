/*
 * Answers DOS directory searches from a snapshot. find_first splits the pattern, resolves the
 * directory, collects the matching records into a Search and queues it; hand_out then pops one
 * record per call, for find_first and find_next alike. The link between calls is the search number
 * that hand_out writes into the record's reserved bytes, so a caller must pass those bytes back
 * unchanged.
 */
#include "platform/dos/file_search.h"

#include "platform/dos/directory_cache.h"
#include "platform/dos/drives.h"
#include "platform/dos/host_directory.h"
#include "platform/dos/listing.h"
#include "platform/dos/path_resolver.h"

#include <algorithm>
#include <cstring>
#include <ctime>

namespace platform::dos {

namespace {

constexpr std::size_t kKeptSearches = 32;

void set_name(dos_find_t& r, std::string_view name) {
    const std::size_t n = std::min(name.size(), sizeof r.name - 1);
    std::memcpy(r.name, name.data(), n);
    r.name[n] = '\0';
}

// Packs local time into the two DOS words, with seconds halved and years counted from 1980: 14
// March 1995, 13:45:30 gives time 28079 and date 7790. Earlier years have no such form and leave
// both fields as make_record zeroed them.
void set_time(dos_find_t& r, std::time_t t) {
    std::tm tm{};
    if (!localtime_r(&t, &tm) || tm.tm_year < 80) return;
    r.wr_time = static_cast<WORD>((tm.tm_hour << 11) | (tm.tm_min << 5) | (tm.tm_sec / 2));
    r.wr_date = static_cast<WORD>(((tm.tm_year - 80) << 9) | ((tm.tm_mon + 1) << 5) | tm.tm_mday);
}

dos_find_t make_record(std::string_view name, BYTE attrib) {
    dos_find_t r{};
    set_name(r, name);
    r.attrib = attrib;
    return r;
}

// Rejects an entry with a hidden, system or directory bit that the caller did not ask for. A
// hidden directory searched with DOS_A_SUBDIR alone is left out; read-only is not in the mask, so
// it never excludes a file.
bool wanted(BYTE attrib, unsigned asked) {
    return (attrib & ~asked & (DOS_A_HIDDEN | DOS_A_SYSTEM | DOS_A_SUBDIR)) == 0;
}

}  // namespace

std::string label_as_name(std::string_view label) {
    std::string name(label.substr(0, 8));
    if (label.size() > 8) {
        name += '.';
        name += label.substr(8, 3);
    }
    return name;
}

int FileSearch::find_first(std::string_view pattern, unsigned attributes, dos_find_t& record) {
    const std::size_t cut = pattern.find_last_of("\\:");
    const std::string_view dir_part = cut == std::string_view::npos ? "." : pattern.substr(0, cut + 1);
    std::string_view name_part = cut == std::string_view::npos ? pattern : pattern.substr(cut + 1);
    if (name_part.empty()) name_part = "*.*";
    ResolvedPath dir;
    if (!resolve_dos_path(dir_part, LastName::must_exist, dir) || !dir.directory) return DOS_ENOENT_PATH;

    Search search;
    search.id = next_id_++;
    // The volume bit turns the search into one for the label alone; other bits are ignored, and a
    // drive without a label ends in DOS_ENOMOREFILES.
    if (attributes & DOS_A_VOLID) {
        const Drive* d = find_drive(dir.drive);
        if (d && !d->label.empty()) search.results.push_back(make_record(label_as_name(d->label), DOS_A_VOLID));
    } else {
        const std::string host_dir = host_path_of(dir.drive, dir.host_names);
        const auto listing = directories().read(host_dir);
        if (!listing) return DOS_ENOENT_PATH;
        if (!dir.host_names.empty() && (attributes & DOS_A_SUBDIR)) {
            for (const char* special : {".", ".."}) {
                if (matches_pattern(special, name_part)) search.results.push_back(make_record(special, DOS_A_SUBDIR));
            }
        }
        // In name order after "." and "..", so that a search reads the same on every run.
        std::vector<dos_find_t> found;
        for (std::size_t i = 0; i < listing->size(); ++i) {
            const HostEntry entry = listing->entry(i);
            HostFileInfo info;
            if (!matches_pattern(entry.short_name, name_part) ||
                !host_file_info(host_dir + "/" + std::string(entry.host_name), info)) {
                continue;
            }
            const BYTE attrib =
                static_cast<BYTE>((info.directory ? DOS_A_SUBDIR : 0) | (info.read_only ? DOS_A_RDONLY : 0) |
                                  (entry.hidden() ? DOS_A_HIDDEN : 0));
            if (!wanted(attrib, attributes)) continue;
            dos_find_t r = make_record(entry.short_name, attrib);
            r.size = info.directory ? 0 : info.size;
            set_time(r, info.modified);
            found.push_back(r);
        }
        std::sort(found.begin(), found.end(),
                  [](const dos_find_t& a, const dos_find_t& b) { return std::strcmp(a.name, b.name) < 0; });
        search.results.insert(search.results.end(), found.begin(), found.end());
    }
    searches_.push_back(std::move(search));
    if (searches_.size() > kKeptSearches) searches_.pop_front();
    return hand_out(searches_.back(), record);
}

int FileSearch::find_next(dos_find_t& record) {
    uint32_t id = 0;
    std::memcpy(&id, record.reserved, sizeof id);
    for (auto& search : searches_) {
        if (search.id == id) return hand_out(search, record);
    }
    return DOS_ENOMOREFILES;
}

int FileSearch::hand_out(Search& search, dos_find_t& record) {
    if (search.results.empty()) {
        const uint32_t id = search.id;
        // The id was copied because this erases the element `search` refers to. It happens on the
        // call after the last record: three matches take a fourth call to free the search.
        std::erase_if(searches_, [id](const Search& s) { return s.id == id; });
        return DOS_ENOMOREFILES;
    }
    record = search.results.front();
    search.results.pop_front();
    // Must follow the assignment above, which overwrites the whole record, reserved bytes
    // included.
    std::memcpy(record.reserved, &search.id, sizeof search.id);
    return 0;
}

}  // namespace platform::dos
