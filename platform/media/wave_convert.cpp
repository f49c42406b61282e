#include "platform/media/wave_convert.h"

#include <algorithm>
#include <cmath>

#include "platform/media/channel_map.h"
#include "platform/media/resampler.h"

namespace platform::media {

namespace {

float round_to_pcm16(float x)
{
    double level = std::clamp(std::nearbyint(static_cast<double>(x) * 32768.0), -32768.0, 32767.0);
    return static_cast<float>(level / 32768.0);
}

}  // namespace

WaveData convert_to_pcm16(const WaveData& in, int rate, int channels)
{
    WaveData out{rate, channels, {}};
    const int64_t in_frames = in.frames();
    const int64_t out_frames = (in_frames * rate + in.rate - 1) / in.rate;
    out.samples.assign(static_cast<size_t>(out_frames) * channels, 0.0f);
    Resampler resampler(in.rate, rate);
    ChannelMap map(in.channels, channels);
    float frame[max_channels];
    for (int64_t j = 0; j < out_frames; ++j) {
        int64_t numerator = j * in.rate;
        resampler.interpolate(in.samples.data(), in_frames, in.channels, numerator / rate,
                              static_cast<double>(numerator % rate) / rate, frame);
        map.add(frame, &out.samples[static_cast<size_t>(j) * channels]);
    }
    std::transform(out.samples.begin(), out.samples.end(), out.samples.begin(), round_to_pcm16);
    return out;
}

}  // namespace platform::media
