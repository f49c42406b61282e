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

// 0 or MCIERR_FILE_NOT_FOUND; host paths only.
MCIERROR read_whole_file(const std::string& host_path, std::vector<uint8_t>& bytes);

}  // namespace platform::media
