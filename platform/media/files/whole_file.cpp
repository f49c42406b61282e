#include "platform/media/files/whole_file.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace platform::media {

MCIERROR read_whole_file(const std::string& host_path, std::vector<uint8_t>& bytes, size_t max_bytes) {
    bytes.clear();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(host_path, ec)) return MCIERR_FILE_NOT_FOUND;
    std::unique_ptr<FILE, int (*)(FILE*)> in(std::fopen(host_path.c_str(), "rb"), std::fclose);
    if (!in) return MCIERR_FILE_NOT_FOUND;
    // The size is a hint for one exact allocation; the read itself decides.
    uintmax_t hint = std::filesystem::file_size(host_path, ec);
    if (!ec && hint <= max_bytes) bytes.reserve(static_cast<size_t>(hint));
    uint8_t chunk[1 << 16];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, in.get())) > 0) {
        if (got > max_bytes - bytes.size()) {
            bytes.clear();
            bytes.shrink_to_fit();
            return MCIERR_OUT_OF_MEMORY;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    return 0;
}

}  // namespace platform::media
