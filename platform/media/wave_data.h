// Decoded sound held in memory: interleaved float samples at the source's own
// rate and channel count. Files are decoded whole when they are opened, so the
// audio thread only ever reads memory. Recordings are not held here: they are
// takes on disk (take.h).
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
    // The first frame at or after `ms`, so that ms_of() of it gives `ms` back.
    int64_t frame_of(uint32_t ms) const { return (static_cast<int64_t>(ms) * rate + 999) / 1000; }
};

}  // namespace platform::media
