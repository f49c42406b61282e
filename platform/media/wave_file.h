// Writing recordings out as 16-bit PCM wave files, with libsndfile. Files are
// read by FileSource.
//
// It opens host paths only: DOS paths are translated before they get here.
#pragma once

#include <string>

#include "platform/media.h"
#include "platform/media/wave_data.h"

namespace platform::media {

class WaveFile {
public:
    // Writes 16-bit PCM beside host_path and renames it over host_path only when
    // the whole write succeeded; 0 or the code of what failed.
    static MCIERROR save_pcm16(const WaveData& data, const std::string& host_path);
};

}  // namespace platform::media
