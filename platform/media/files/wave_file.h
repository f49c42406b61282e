// Writing recordings out as 16-bit PCM wave files, a block at a time, with
// libsndfile. Files are read by FileSource.
//
// It opens host paths only: DOS paths are translated before they get here.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/media.h"

namespace platform::media {

class WaveFile {
public:
    // Gives frames [from, from + count) as 16-bit samples; false when it cannot.
    using Pcm16Source = std::function<bool(int64_t from, size_t count, int16_t* out)>;

    // Writes 16-bit PCM to a temporary beside host_path, a block at a time from
    // source, which takes host_path's place only when the whole write
    // succeeded (platform/host's FileReplacement: a link at host_path is kept,
    // and so are hard links); 0 or the code of what failed.
    static MCIERROR save_pcm16(int rate, int channels, int64_t frames, const Pcm16Source& source,
                               const std::string& host_path);
};

}  // namespace platform::media
