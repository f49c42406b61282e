// Offline conversion of decoded sound to another rate and channel count, with
// the same resampler and channel map as playback. Used for captured sound,
// which becomes part of a 16-bit recording.
#pragma once

#include "platform/media/wave_data.h"

namespace platform::media {

// `in` at `rate` with `channels`, every sample rounded to a 16-bit level.
WaveData convert_to_pcm16(const WaveData& in, int rate, int channels);

}  // namespace platform::media
