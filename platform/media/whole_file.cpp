/*
 * Reads a regular file into a byte vector, replacing what it held; on failure the vector is left
 * alone.
 */
#include "platform/media/whole_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace platform::media {

MCIERROR read_whole_file(const std::string& host_path, std::vector<uint8_t>& bytes)
{
    std::error_code ec;
    // With ec, a path that cannot be examined gives false instead of throwing.
    if (!std::filesystem::is_regular_file(host_path, ec))
        return MCIERR_FILE_NOT_FOUND;
    std::ifstream in(host_path, std::ios::binary);
    if (!in)
        return MCIERR_FILE_NOT_FOUND;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return 0;
}

}  // namespace platform::media
