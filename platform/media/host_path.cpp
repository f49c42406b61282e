#include "platform/media/host_path.h"

#include <algorithm>

namespace platform::media {

bool media_host_path(std::string_view dos_path, std::string& host_path)
{
    // Until the drive table resolves DOS paths, paths are taken as host paths
    // with DOS separators.
    if (dos_path.empty())
        return false;
    host_path.assign(dos_path);
    std::replace(host_path.begin(), host_path.end(), '\\', '/');
    return true;
}

}  // namespace platform::media
