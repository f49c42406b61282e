// Fuzz target for the reader of file:// URIs that other programs send over the
// session bus (OpenUri): any text is either refused or gives an absolute host
// path without a zero byte, which the writer turns back into a URI that reads
// as the same path. Nothing may crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host/file_uri.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using platform::host::file_uri;
    using platform::host::host_path_of_uri;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const std::optional<std::string> path = host_path_of_uri(text)) {
        if (path->empty() || (*path)[0] != '/' || path->find('\0') != std::string::npos) std::abort();
        if (host_path_of_uri(file_uri(*path)) != path) std::abort();
    }
    // Any absolute path without a zero byte comes back from its URI whole.
    if (!text.empty() && text[0] == '/' && text.find('\0') == std::string_view::npos &&
        host_path_of_uri(file_uri(text)) != std::string(text))
        std::abort();
    return 0;
}
