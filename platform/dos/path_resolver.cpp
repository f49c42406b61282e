/*
 * Turns the text of a DOS path into a drive and two parallel lists: the host names below its root
 * and their 8.3 names. resolve_dos_path picks the drive, starts from that drive's current
 * directory unless the path begins with a slash, and hands each name to step, which looks it up in
 * the host directory reached so far. Components therefore have to be taken in order, and both
 * lists must grow and shrink together. host_path_of and dos_text_of join the lists back into text.
 */
#include "platform/dos/path_resolver.h"

#include "platform/dos/current_directory.h"
#include "platform/dos/directory_cache.h"
#include "platform/dos/drives.h"
#include "platform/dos/host_directory.h"
#include "platform/dos/paths.h"
#include "platform/dos/short_names.h"
#include "platform/kernel/codepage.h"

#include <cctype>

namespace platform::dos {

namespace {

// Empty components vanish, so "\a\\b\" gives "a" and "b", and a name followed by a trailing slash
// still counts as the last one. The views point into `text`, which must outlive them.
std::vector<std::string_view> split_components(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\\/", start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string lower_ansi_to_host(std::string_view dos_name) {
    std::string lower(dos_name);
    for (char& c : lower) c = static_cast<char>(kernel::ansi_lower(static_cast<unsigned char>(c)));
    return kernel::ansi_to_utf8(lower);
}

// One step down into `name`; false when there is no way on.
bool step(ResolvedPath& path, std::string_view name, bool is_last, LastName last) {
    const auto dir = directories().read(host_path_of(path.drive, path.host_names));
    if (!dir) return false;
    // A name not found may be one that an earlier version gave: saved
    // playlists hold those.
    auto entry = dir->find(name);
    if (!entry) entry = dir->find_earlier(name);
    if (entry) {
        if (!entry->directory && !is_last) return false;
        path.host_names.emplace_back(entry->host_name);
        path.dos_names.emplace_back(entry->short_name);
        path.directory = entry->directory;
        return true;
    }
    // Only the last name may be new, and it has to be valid 8.3 because no host entry exists to
    // take a short name from.
    if (!is_last || last == LastName::must_exist || !is_valid_short_name(name)) return false;
    path.host_names.push_back(lower_ansi_to_host(name));
    path.dos_names.push_back(dos_upper(name));
    path.exists = false;
    path.directory = false;
    return true;
}

// The short names of a drive's current directory, read from the host.
bool current_dos_names(int drive, ResolvedPath& path) {
    const auto& host_names = current_directory().directory(drive);
    for (const auto& host_name : host_names) {
        // The host names gathered so far choose the directory to read, so `path` must come in with
        // empty lists. A directory since removed from the host makes the walk fail.
        const auto dir = directories().read(host_path_of(drive, path.host_names));
        const auto entry = dir ? dir->find_host(host_name) : std::nullopt;
        if (!entry || !entry->directory) return false;
        path.host_names.push_back(host_name);
        path.dos_names.emplace_back(entry->short_name);
    }
    return true;
}

}  // namespace

int split_drive(std::string_view dos_path, std::string_view& rest) {
    rest = dos_path;
    // "c:song.wav" gives 2 and leaves "song.wav", a path relative to that drive's own current
    // directory. Without a drive, `rest` stays the whole path.
    if (dos_path.size() < 2 || dos_path[1] != ':' || !std::isalpha(static_cast<unsigned char>(dos_path[0]))) return -1;
    rest = dos_path.substr(2);
    return std::toupper(static_cast<unsigned char>(dos_path[0])) - 'A';
}

std::string host_path_of(int drive, const std::vector<std::string>& host_names) {
    const Drive* d = find_drive(drive);
    std::string path = d ? d->root : std::string();
    for (const auto& name : host_names) {
        // A root of "/" already ends in a slash and must not get a second one.
        if (path.empty() || path.back() != '/') path += '/';
        path += name;
    }
    return path;
}

std::string dos_text_of(int drive, const std::vector<std::string>& dos_names) {
    std::string text{static_cast<char>('A' + drive), ':', '\\'};
    for (std::size_t i = 0; i < dos_names.size(); ++i) {
        if (i) text += '\\';
        text += dos_names[i];
    }
    return text;
}

bool resolve_dos_path(std::string_view dos_path, LastName last, ResolvedPath& out) {
    if (dos_path.empty() || dos_path.size() > max_path_length) return false;
    std::string_view rest;
    out = ResolvedPath{};
    out.drive = split_drive(dos_path, rest);
    if (out.drive < 0) out.drive = current_directory().drive();
    if (!find_drive(out.drive)) return false;
    const bool absolute = !rest.empty() && (rest[0] == '\\' || rest[0] == '/');
    // "c:" alone is relative too, and resolves to the current directory of C.
    if (!absolute && !current_dos_names(out.drive, out)) return false;
    const auto parts = split_components(rest);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const bool is_last = i + 1 == parts.size();
        if (parts[i] == "." || parts[i] == "..") out.directory = true;
        if (parts[i] == ".") continue;
        if (parts[i] == "..") {
            // ".." at a drive's root stays at the root.
            if (!out.host_names.empty()) {
                out.host_names.pop_back();
                out.dos_names.pop_back();
            }
            continue;
        }
        if (!step(out, parts[i], is_last, last)) return false;
    }
    // The length is checked again on the full form, as a short relative path can grow: "song.wav"
    // under a directory of 72 characters makes 72 + 1 + 8 = 81, over the limit of 79. `out` is
    // already filled in by then, so it means nothing after false.
    return dos_text_of(out.drive, out.dos_names).size() <= max_path_length;
}

}  // namespace platform::dos
