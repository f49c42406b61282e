/*
 * Reads a host directory into memory and looks its entries up by DOS name, by host name or by the
 * short names of the two_letter scheme. read() packs the names into one byte buffer, and the views
 * given to names_ point into it, so bytes_ must keep that buffer as long as they are used. An
 * entry has the same index in the names, in directory_ and in both extra lookup tables, which the
 * const finders build on first use. The functions at the end ask the host about a single path.
 */
#include "platform/dos/host_directory.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <limits>
#include <memory>

namespace platform::dos {

namespace {

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

// Whether a directory entry is a directory; nullopt for one that cannot be
// examined (a broken link).
std::optional<bool> entry_is_directory(const std::string& dir_path, const dirent& e) {
    if (e.d_type == DT_DIR) return true;
    // Only links and entries of unknown type cost a stat, which follows the link, so a link to a
    // directory counts as one.
    if (e.d_type != DT_UNKNOWN && e.d_type != DT_LNK) return false;
    struct stat st {};
    if (stat((dir_path + "/" + e.d_name).c_str(), &st) != 0) return std::nullopt;
    return S_ISDIR(st.st_mode);
}

}  // namespace

std::optional<HostDirectory> HostDirectory::read(const std::string& host_path) {
    std::unique_ptr<DIR, DirCloser> dir(opendir(host_path.c_str()));
    if (!dir) return std::nullopt;
    std::vector<char> bytes;
    std::vector<std::size_t> ends;
    std::vector<bool> directory;
    while (const dirent* e = readdir(dir.get())) {
        const std::string_view name = e->d_name;
        if (name == "." || name == "..") continue;
        const auto is_dir = entry_is_directory(host_path, *e);
        if (!is_dir) continue;
        bytes.insert(bytes.end(), name.begin(), name.end());
        // Offsets rather than views, as a growing `bytes` may move: a.txt and docs leave the bytes
        // a.txtdocs with ends 5 and 9.
        ends.push_back(bytes.size());
        directory.push_back(*is_dir);
    }
    // Viewed only now that the bytes have stopped moving.
    std::vector<std::string_view> names;
    names.reserve(ends.size());
    std::size_t start = 0;
    for (std::size_t end : ends) {
        names.emplace_back(bytes.data() + start, end - start);
        start = end;
    }
    return HostDirectory(std::move(bytes), std::move(names), std::move(directory));
}

HostDirectory::HostDirectory(std::vector<char> bytes, std::vector<std::string_view> host_names,
                             std::vector<bool> directory)
    : bytes_(std::move(bytes)), directory_(std::move(directory)), names_(std::move(host_names)) {}

std::optional<HostEntry> HostDirectory::find(std::string_view dos_name) const {
    const std::size_t i = names_.find(dos_name);
    if (i == ShortNames::npos) return std::nullopt;
    return entry(i);
}

// Linear probing: returns the slot holding the name or the first empty one on its way. Slots hold
// index + 1, with 0 for empty. The table must be non-empty, a power of two in size for the mask,
// and never full, or the search for an absent name would not end.
std::size_t HostDirectory::host_slot(std::string_view host_name) const {
    const std::size_t mask = by_host_.size() - 1;
    std::size_t at = std::hash<std::string_view>{}(host_name)&mask;
    while (by_host_[at] != 0 && names_.host_name(by_host_[at] - 1) != host_name) at = (at + 1) & mask;
    return at;
}

std::optional<HostEntry> HostDirectory::find_host(std::string_view host_name) const {
    // Made at the first lookup: most reads are only listed.
    if (size() == 0) return std::nullopt;
    if (by_host_.empty()) {
        // At least twice as many slots as names keeps empty ones for the probing to stop at; 5
        // names give 16 slots.
        by_host_.assign(std::bit_ceil(2 * size()), 0);
        for (uint32_t i = 0; i < size(); ++i) by_host_[host_slot(names_.host_name(i))] = i + 1;
    }
    const uint32_t slot = by_host_[host_slot(host_name)];
    if (slot == 0) return std::nullopt;
    return entry(slot - 1);
}

std::optional<HostEntry> HostDirectory::find_earlier(std::string_view dos_name) const {
    if (!earlier_names_) {
        std::vector<std::string_view> host_names;
        host_names.reserve(size());
        for (std::size_t i = 0; i < size(); ++i) host_names.push_back(names_.host_name(i));
        // Built from the host names in their present order, so an index found here also fits
        // entry().
        earlier_names_.emplace(std::move(host_names), NameScheme::two_letter);
    }
    const std::size_t i = earlier_names_->find_short(dos_name);
    if (i == ShortNames::npos) return std::nullopt;
    return entry(i);
}

bool is_usable_directory(const std::string& host_path) {
    struct stat st {};
    return stat(host_path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && access(host_path.c_str(), X_OK) == 0;
}

bool host_file_info(const std::string& host_path, HostFileInfo& info) {
    struct stat st {};
    if (stat(host_path.c_str(), &st) != 0) return false;
    info.directory = S_ISDIR(st.st_mode);
    // The owner's write bit as well, since access() always grants root.
    info.read_only = !info.directory && (!(st.st_mode & S_IWUSR) || access(host_path.c_str(), W_OK) != 0);
    // Held at the largest 32-bit value instead of wrapping: a file of 5368709120 bytes is reported
    // as 4294967295.
    info.size = static_cast<uint32_t>(std::min<off_t>(st.st_size, std::numeric_limits<uint32_t>::max()));
    info.modified = st.st_mtime;
    return true;
}

}  // namespace platform::dos
