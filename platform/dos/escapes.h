// Undoing the escapes with which the host writes names into its tables: the
// mount table's octal escapes (\040), the \xHH of /dev/disk/by-label and the
// %HH of URIs. An escape that is not well formed is kept as it stands, so no
// text can make them fail.
#pragma once

#include <string>
#include <string_view>

namespace platform::dos {

std::string unescape_octal(std::string_view text);
std::string unescape_hex(std::string_view text);
std::string unescape_percent(std::string_view text);

}  // namespace platform::dos
