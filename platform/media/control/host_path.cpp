/*
 * Hands the path to the DOS path layer and returns its answer unchanged.
 */
#include "platform/media/control/host_path.h"

#include "platform/dos/paths.h"

namespace platform::media {

bool media_host_path(std::string_view dos_path, std::string& host_path) {
    return platform::dos::to_host_path(dos_path, host_path);
}

}  // namespace platform::media
