// A recording held in memory, read as a wave source. It does not own the data:
// the recording device keeps it and changes it only while nothing plays.
#pragma once

#include "platform/media/files/wave_data.h"
#include "platform/media/files/wave_source.h"

namespace platform::media {

class MemorySource : public WaveSource {
public:
    explicit MemorySource(const WaveData& data) : data_(data) {}

    int rate() const override { return data_.rate; }
    int channels() const override { return data_.channels; }
    int64_t frames() const override { return data_.frames(); }
    bool seek(int64_t frame) override;
    int64_t read(float* out, int64_t count) override;

private:
    const WaveData& data_;
    int64_t at_ = 0;
};

}  // namespace platform::media
