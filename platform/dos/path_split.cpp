/*
 * Cuts drive and directory off the front in turn, then splits the remainder at its last dot, so a
 * dot in a directory name cannot start an extension.
 */
#include "platform/dos/path_split.h"

namespace platform::dos {

PathParts split_path(std::string_view path) {
    PathParts parts;
    if (path.size() >= 2 && path[1] == ':') {
        parts.drive = path.substr(0, 2);
        path.remove_prefix(2);
    }
    const std::size_t slash = path.find_last_of("\\/");
    if (slash != std::string_view::npos) {
        parts.directory = path.substr(0, slash + 1);
        path.remove_prefix(slash + 1);
    }
    const std::size_t dot = path.rfind('.');
    // Without a dot, `dot` is npos and the name takes everything.
    parts.name = path.substr(0, dot);
    if (dot != std::string_view::npos) parts.extension = path.substr(dot);
    return parts;
}

}  // namespace platform::dos
