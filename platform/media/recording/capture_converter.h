// Captured sound turned into the recording's format as it arrives: any rate
// and channel count in, 16-bit samples at the recording's rate and channels
// out, block by block. The output is the same as converting the whole take at
// once: an output frame is made only when every input frame it reads is there,
// and the input kept is what later frames still read.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/host/host.h"
#include "platform/media/engine/channel_map.h"
#include "platform/media/engine/resampler.h"

namespace platform::media {

class CaptureConverter {
public:
    CaptureConverter(host::AudioFormat in, host::AudioFormat out);

    // Adds `frames` input frames; appends the output frames they complete.
    void push(const float* in, size_t frames, std::vector<int16_t>& out);
    // The input has ended: appends the output frames still owed.
    void finish(std::vector<int16_t>& out);

private:
    void produce(bool ended, std::vector<int16_t>& out);

    host::AudioFormat in_;
    host::AudioFormat out_;
    Resampler resampler_;
    ChannelMap map_;
    std::vector<float> window_;  // input frames from base_ on
    int64_t base_ = 0;
    int64_t input_ = 0;  // input frames pushed
    int64_t next_ = 0;   // the next output frame
};

}  // namespace platform::media
