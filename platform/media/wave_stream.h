// Playback of a WaveData through the engine: from a start frame to an end
// frame, resampled and channel-mapped to the output's format. The position is
// the source frame most recently handed to the output, so status and the end
// notice follow what the sound device has actually been given.
//
// It does not own the data: the wave device keeps it and never changes it
// while the stream is attached.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/media/channel_map.h"
#include "platform/media/resampler.h"
#include "platform/media/stream.h"
#include "platform/media/wave_data.h"

namespace platform::media {

class WaveStream : public Stream {
public:
    explicit WaveStream(const WaveData& data) : data_(data) {}

    void prepare(const host::AudioFormat& format) override;
    bool mix(float* out, int frames) override;

    // Under the mutex.
    void set_range(int64_t from_frame, int64_t end_frame);
    int64_t position() const { return index_ < end_ ? index_ : end_; }

private:
    const WaveData& data_;
    std::unique_ptr<Resampler> resampler_;
    std::pair<int, int> prepared_rates_;
    ChannelMap map_;
    int out_rate_ = 44100;
    int out_channels_ = 2;
    int64_t index_ = 0;     // source frame
    int64_t phase_ = 0;     // fraction of a source frame, in 1/out_rate_ units
    int64_t end_ = 0;
};

}  // namespace platform::media
