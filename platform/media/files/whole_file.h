// Reading a media file whole into memory, for the readers that parse bytes (the
// wave and MIDI files). It does not say what the bytes mean: a file that is not
// there, is a directory or cannot be opened is MCIERR_FILE_NOT_FOUND, and an
// empty or malformed one is the reader's to judge.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/media.h"

namespace platform::media {

// 0, MCIERR_FILE_NOT_FOUND, or MCIERR_OUT_OF_MEMORY for a file of more than
// max_bytes; host paths only. The buffer grows with what is read, not with
// what the file system says the size is.
MCIERROR read_whole_file(const std::string& host_path, std::vector<uint8_t>& bytes, size_t max_bytes = SIZE_MAX);

}  // namespace platform::media
