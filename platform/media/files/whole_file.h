// Opening a media file from outside, and reading one whole into memory for the
// readers that parse bytes (MIDI files, a take's journal). It does not say what
// the bytes mean: an empty or malformed file is the reader's to judge.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/kernel/readable_file.h"
#include "platform/media.h"

namespace platform::media {

// Opens a host path the one way every media reader does (platform/host's
// ReadableFile): 0, or MCIERR_FILE_NOT_FOUND, MCIERR_IS_A_FOLDER,
// MCIERR_NOT_A_FILE (a FIFO, a socket, a device) or MCIERR_ACCESS_DENIED.
MCIERROR open_media_file(const std::string& host_path, kernel::ReadableFile& file);

// 0, an error of open_media_file, or MCIERR_OUT_OF_MEMORY for a file of more
// than max_bytes; host paths only. No more is read than the file held when it
// was opened.
MCIERROR read_whole_file(const std::string& host_path, std::vector<uint8_t>& bytes, size_t max_bytes = SIZE_MAX);

}  // namespace platform::media
