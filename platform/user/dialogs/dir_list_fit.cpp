/*
 * Shortens a path by dropping whole components after the root until the caller's measure accepts
 * it.
 */
#include "platform/user/dialogs/dir_list.h"

namespace platform::user {

std::string fit_path(const std::string& path, const std::function<int(std::string_view)>& measure, int width) {
    if (measure(path) <= width) return path;
    const std::size_t root_end = path.find('\\');
    if (root_end == std::string::npos) return path;
    const std::string root = path.substr(0, root_end + 1) + "...";
    // Drop components from the front until the rest fits.
    for (std::size_t cut = path.find('\\', root_end + 1); cut != std::string::npos; cut = path.find('\\', cut + 1)) {
        // "c:\music\midi\old" is tried as "c:\...\midi\old", then as "c:\...\old".
        const std::string candidate = root + path.substr(cut);
        // With only the last component left, the candidate is returned even if it is too wide.
        if (measure(candidate) <= width || path.find('\\', cut + 1) == std::string::npos) return candidate;
    }
    return path;
}

}  // namespace platform::user
