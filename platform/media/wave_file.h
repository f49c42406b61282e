// Reading wave files into memory and writing recordings out, with libsndfile.
// Reads every PCM width, float and the ADPCM variants libsndfile decodes, at any
// rate and channel count (up to max_channels); ADPCM lengths come from the
// file's fact chunk because the decoder pads the last block. Writes 16-bit PCM.
//
// It does not resample or mix (the playback stream does) and opens host paths
// only: DOS paths are translated before they get here.
#pragma once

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
    // Writes 16-bit PCM beside host_path and renames it over host_path only when
    // the whole write succeeded; 0 or the code of what failed.
    static MCIERROR save_pcm16(const WaveData& data, const std::string& host_path);
};

}  // namespace platform::media
