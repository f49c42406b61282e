// The one place where the media services turn a path the program gave (a DOS
// path) into the host path they open: through the drive table.
#pragma once

#include <string>
#include <string_view>

namespace platform::media {

// False when the path names nothing the host could hold.
bool media_host_path(std::string_view dos_path, std::string& host_path);

using PathResolver = bool (*)(std::string_view dos_path, std::string& host_path);

}  // namespace platform::media
