/*
 * Converts sound in memory to another rate and channel count in one pass over the output frames.
 * Each output frame's place in the source is worked out afresh from its number, so no rounding
 * error builds up along the way. Samples stay floats through resampling and channel mapping, and
 * are rounded to 16-bit levels only at the end.
 */
#include "platform/media/wave_convert.h"

#include <algorithm>
#include <cmath>

#include "platform/media/channel_map.h"
#include "platform/media/resampler.h"

namespace platform::media {

namespace {

float round_to_pcm16(float x)
{
    // Full scale 1.0 gives 32768, one above the highest 16-bit level, so it is held at 32767.
    double level = std::clamp(std::nearbyint(static_cast<double>(x) * 32768.0), -32768.0, 32767.0);
    return static_cast<float>(level / 32768.0);
}

// One channel of `in`, with the resampler's silence before and after it.
std::vector<float> padded_channel(const WaveData& in, int channel, const Resampler& resampler)
{
    const int64_t frames = in.frames();
    std::vector<float> planar(static_cast<size_t>(frames + 2 * resampler.taps()), 0.0f);
    for (int64_t i = 0; i < frames; ++i)
        planar[static_cast<size_t>(resampler.history() + i)] = in.samples[static_cast<size_t>(i * in.channels + channel)];
    return planar;
}

}  // namespace

WaveData convert_to_pcm16(const WaveData& in, int rate, int channels)
{
    WaveData out{rate, channels, {}};
    const int64_t in_frames = in.frames();
    // Rounded up so the tail is kept: 3 frames from 22050 to 11025 give 2, not 1.
    const int64_t out_frames = (in_frames * rate + in.rate - 1) / in.rate;
    out.samples.assign(static_cast<size_t>(out_frames) * channels, 0.0f);
    Resampler resampler(in.rate, rate);
    ChannelMap map(in.channels, channels);
    std::vector<std::vector<float>> planar;
    if (!resampler.is_identity())
        for (int c = 0; c < in.channels; ++c)
            planar.push_back(padded_channel(in, c, resampler));
    float frame[max_channels];
    for (int64_t j = 0; j < out_frames; ++j) {
        int64_t numerator = j * in.rate;
        // The remainder is the fraction in 1/rate units: from 44100 to 48000, j = 2 gives frame 1
        // and 40200/48000.
        int64_t index = numerator / rate;
        for (int c = 0; c < in.channels; ++c)
            frame[c] = resampler.is_identity() ? in.samples[static_cast<size_t>(index * in.channels + c)]
                                               : resampler.at(&planar[c][static_cast<size_t>(index)], numerator % rate);
        map.add(frame, &out.samples[static_cast<size_t>(j) * channels]);
    }
    std::transform(out.samples.begin(), out.samples.end(), out.samples.begin(), round_to_pcm16);
    return out;
}

}  // namespace platform::media
