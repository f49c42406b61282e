/*
 * Steps through the source at the ratio of the two rates in whole numbers, so no rounding error
 * builds up over a long play. prepare must run before mix, which uses its resampler and channel
 * map.
 */
#include "platform/media/wave_stream.h"

namespace platform::media {

void WaveStream::prepare(const host::AudioFormat& format)
{
    out_rate_ = format.rate;
    out_channels_ = format.channels;
    // The filter table is built once per pair of rates, on the loop thread.
    if (!resampler_ || prepared_rates_ != std::pair(data_.rate, out_rate_)) {
        resampler_ = std::make_unique<Resampler>(data_.rate, out_rate_);
        prepared_rates_ = {data_.rate, out_rate_};
    }
    map_ = ChannelMap(data_.channels, out_channels_);
}

void WaveStream::set_range(int64_t from_frame, int64_t end_frame)
{
    index_ = from_frame;
    phase_ = 0;
    end_ = end_frame;
}

// Output frames after the end of the range are left untouched.
bool WaveStream::mix(float* out, int frames)
{
    const float* source = data_.samples.data();
    const int64_t total = data_.frames();
    const int channels = data_.channels;
    float frame[max_channels];
    for (int i = 0; i < frames && index_ < end_; ++i) {
        resampler_->interpolate(source, total, channels, index_, static_cast<double>(phase_) / out_rate_, frame);
        map_.add(frame, out + static_cast<size_t>(i) * out_channels_);
        // From 22050 to 44100 Hz, phase_ goes 0, 22050, then 44100, which moves index_ on one and
        // returns to 0.
        phase_ += data_.rate;
        index_ += phase_ / out_rate_;
        phase_ %= out_rate_;
    }
    return index_ < end_;
}

}  // namespace platform::media
