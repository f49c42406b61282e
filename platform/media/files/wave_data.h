// Sound held in memory: interleaved float samples at the source's own rate and
// channel count. Neither files (streamed by FileSource) nor recordings (takes on
// disk, take.h) are held here.
#pragma once

#include <cstdint>
#include <vector>

namespace platform::media {

struct WaveData {
    int rate = 44100;
    int channels = 1;
    std::vector<float> samples;

    int64_t frames() const { return static_cast<int64_t>(samples.size()) / channels; }
    // Milliseconds of `frame` frames, rounded down, so a position never passes the length.
    uint32_t ms_of(int64_t frame) const { return static_cast<uint32_t>(frame * 1000 / rate); }
};

}  // namespace platform::media
