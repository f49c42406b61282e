// file:// URIs of host paths, as the desktop names files to players: every
// byte but the unreserved characters and '/' escaped as %XX.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::host {

std::string file_uri(std::string_view host_path);
// The host path of a file:// URI (with an empty or "localhost" authority);
// nothing for another scheme, a relative path, a bad escape or a zero byte,
// escaped or not.
std::optional<std::string> host_path_of_uri(std::string_view uri);

}  // namespace platform::host
