// One host directory as DOS sees it: its entries with their short names and
// whether each is a directory, as one read found them (DirectoryCache says
// when a read may be used again).
//
// It does not resolve paths or know drives; broken symbolic links are left out
// because nothing could open them.
#pragma once

#include "platform/dos/short_names.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::dos {

// One entry, as views into the directory that holds it.
struct HostEntry {
    std::string_view host_name;
    std::string_view short_name;  // upper case 8.3
    bool directory = false;
    bool hidden() const { return !host_name.empty() && host_name[0] == '.'; }
};

// What DOS keeps of a file beyond its name.
struct HostFileInfo {
    bool directory = false;
    bool read_only = false;
    uint32_t size = 0;  // files of 4 GB and more report the largest size
    std::time_t modified = 0;
};

class HostDirectory {
public:
    // The directory at `host_path`; nullopt when it cannot be read.
    static std::optional<HostDirectory> read(const std::string& host_path);

    // Moved but not copied: the short names view this object's own bytes.
    HostDirectory(const HostDirectory&) = delete;
    HostDirectory& operator=(const HostDirectory&) = delete;
    HostDirectory(HostDirectory&&) = default;
    HostDirectory& operator=(HostDirectory&&) = default;

    // In the order the host gave them.
    std::size_t size() const { return names_.size(); }
    HostEntry entry(std::size_t i) const { return {names_.host_name(i), names_.short_name(i), directory_[i]}; }
    // The entry named `dos_name` (short name or long name, case ignored).
    std::optional<HostEntry> find(std::string_view dos_name) const;
    // The entry whose host name is exactly `host_name`.
    std::optional<HostEntry> find_host(std::string_view host_name) const;
    // The entry that earlier versions named `dos_name` (case ignored), for paths
    // saved with those names; nullopt when none had it.
    std::optional<HostEntry> find_earlier(std::string_view dos_name) const;

private:
    HostDirectory(std::vector<char> bytes, std::vector<std::string_view> host_names, std::vector<bool> directory);

    std::vector<char> bytes_;  // every host name, one after another
    std::vector<bool> directory_;
    ShortNames names_;
    // The slot of by_host_ that holds the entry named `host_name`, or the free one where it would go.
    std::size_t host_slot(std::string_view host_name) const;

    // Open addressing by host name: entry index + 1, or 0 for a free slot. One
    // block rather than a node a name, as a directory that has just changed is
    // read again at every change and the old read let go.
    mutable std::vector<uint32_t> by_host_;
    mutable std::optional<ShortNames> earlier_names_;  // made at the first such lookup
};

// Whether `host_path` names a directory that can be entered.
bool is_usable_directory(const std::string& host_path);

// Size, time and attributes of a host file; false when it cannot be read.
bool host_file_info(const std::string& host_path, HostFileInfo& info);

}  // namespace platform::dos
