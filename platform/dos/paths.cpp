/*
 * Translates paths both ways between DOS and the host. to_host_path leaves the walk to
 * resolve_dos_path, while host_to_dos_path walks the host path itself, reading each directory to
 * find the short name of the next component. Both write their result only on success.
 */
#include "platform/dos/paths.h"

#include "platform/dos/directory_cache.h"
#include "platform/dos/drives.h"
#include "platform/dos/host_directory.h"
#include "platform/dos/path_resolver.h"
#include "platform/dos/short_names.h"
#include "platform/kernel/codepage.h"

namespace platform::dos {

// A last name that does not exist yet also gives true, so the caller cannot tell from the result
// whether the file is there.
bool to_host_path(std::string_view dos_path, std::string& host_path) {
    ResolvedPath path;
    if (!resolve_dos_path(dos_path, LastName::may_be_new, path)) return false;
    host_path = host_path_of(path.drive, path.host_names);
    return true;
}

bool host_to_dos_path(std::string_view host_path, std::string& dos_path) {
    const Drive* d = drive_of_host_path(host_path);
    if (!d) return false;
    std::vector<std::string> host_names, dos_names;
    std::string_view rest = host_path.substr(d->root == "/" ? 0 : d->root.size());
    while (!rest.empty()) {
        const std::size_t start = rest.find_first_not_of('/');
        if (start == std::string_view::npos) break;
        rest.remove_prefix(start);
        const std::string name(rest.substr(0, rest.find('/')));
        // Taken off before the lookup, so that an empty `rest` below marks the last name. With a
        // slash after it, as in "new/", a missing name is refused.
        rest.remove_prefix(name.size());
        if (name == ".") continue;
        if (name == "..") {
            if (!host_names.empty()) host_names.pop_back(), dos_names.pop_back();
            continue;
        }
        const auto dir = directories().read(host_path_of(d->number, host_names));
        const auto entry = dir ? dir->find_host(name) : std::nullopt;
        std::string ansi;
        bool lossless = true;
        if (entry) {
            ansi = entry->short_name;
        } else if (ansi = kernel::utf8_to_ansi(name, '_', &lossless);
                   !lossless || !rest.empty() || !is_valid_short_name(ansi)) {
            return false;  // only a last name that is not there yet may be missing
        }
        host_names.push_back(name);
        dos_names.push_back(dos_upper(ansi));
    }
    std::string text = dos_text_of(d->number, dos_names);
    if (text.size() > max_path_length) return false;
    for (char& c : text) c = static_cast<char>(kernel::ansi_lower(static_cast<unsigned char>(c)));
    dos_path = text;
    return true;
}

}  // namespace platform::dos
