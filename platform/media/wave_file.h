// Reading wave files into memory and writing wave files out, a block at a time,
// with libsndfile.
// Reads every PCM width, float and the ADPCM variants libsndfile decodes, at any
// rate and channel count (up to max_channels); ADPCM lengths come from the
// file's fact chunk because the decoder pads the last block. Writes 16-bit PCM.
//
// It does not resample or mix (the playback stream does) and opens host paths
// only: DOS paths are translated before they get here.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/media.h"
#include "platform/media/wave_data.h"

namespace platform::media {

class WaveFile {
public:
    // Decodes the whole file; 0 or the MCIERR_* code that says why not.
    static MCIERROR read(const std::string& host_path, WaveData& data);
    // Decodes a file held in memory (used by the fuzz target).
    static MCIERROR read_memory(const void* bytes, size_t size, WaveData& data);
    // Gives frames [from, from + count) as 16-bit samples; false when it cannot.
    using Pcm16Source = std::function<bool(int64_t from, size_t count, int16_t* out)>;

    // Writes 16-bit PCM beside host_path, a block at a time from source, and
    // renames it over host_path only when the whole write succeeded; 0 or the
    // code of what failed.
    static MCIERROR save_pcm16(int rate, int channels, int64_t frames, const Pcm16Source& source,
                               const std::string& host_path);
    static MCIERROR save_pcm16(const WaveData& data, const std::string& host_path);
};

}  // namespace platform::media
