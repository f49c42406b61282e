/*
 * Turns the outcome of opening a host path into an MCI error code; the whole-file read goes
 * through the same open, so it passes on the same codes.
 */
#include "platform/media/files/whole_file.h"

namespace platform::media {

MCIERROR open_media_file(const std::string& host_path, kernel::ReadableFile& file) {
    using Problem = kernel::ReadableFile::Problem;
    file = kernel::ReadableFile::open(host_path);
    switch (file.problem()) {
        case Problem::kNone:
            return 0;
        case Problem::kFolder:
            return MCIERR_IS_A_FOLDER;
        case Problem::kNotAFile:
            return MCIERR_NOT_A_FILE;
        case Problem::kDenied:
            return MCIERR_ACCESS_DENIED;
        // Any problem without a case above counts as a missing file.
        default:
            return MCIERR_FILE_NOT_FOUND;
    }
}

MCIERROR read_whole_file(const std::string& host_path, std::vector<uint8_t>& bytes, size_t max_bytes) {
    // Emptied first, so a failed open or an oversized file leaves no earlier bytes behind.
    bytes.clear();
    kernel::ReadableFile file;
    if (MCIERROR error = open_media_file(host_path, file)) return error;
    // Checked before reading; a file of exactly max_bytes passes.
    if (file.size() > max_bytes) return MCIERR_OUT_OF_MEMORY;
    return file.read_all(bytes, max_bytes) ? 0 : MCIERR_FILE_UNREADABLE;
}

}  // namespace platform::media
