/*
 * Converts captured float frames to 16-bit output in blocks. push() appends input to window_,
 * which holds the frames from base_ up to input_, and produce() makes the output frames that this
 * input allows, then drops input no longer needed. finish() runs the same loop up to the final
 * length.
 */
#include "platform/media/recording/capture_converter.h"

#include <algorithm>
#include <cmath>

namespace platform::media {

namespace {

// Full scale 1.0 would be 32768, one more than fits, so it is clamped to 32767.
int16_t to_level(float x) {
    return static_cast<int16_t>(std::clamp<long>(std::lrint(static_cast<double>(x) * 32768.0), -32768, 32767));
}

}  // namespace

CaptureConverter::CaptureConverter(host::AudioFormat in, host::AudioFormat out)
    : in_(in), out_(out), resampler_(in.rate, out.rate), map_(in.channels, out.channels) {}

void CaptureConverter::push(const float* in, size_t frames, std::vector<int16_t>& out) {
    window_.insert(window_.end(), in, in + frames * in_.channels);
    input_ += static_cast<int64_t>(frames);
    produce(false, out);
}

void CaptureConverter::finish(std::vector<int16_t>& out) { produce(true, out); }

void CaptureConverter::produce(bool ended, std::vector<int16_t>& out) {
    // Rounded up: 100 frames from 48000 to 44100 are 91.875, so 92 are owed.
    const int64_t total = (input_ * out_.rate + in_.rate - 1) / in_.rate;
    const int64_t window_frames = static_cast<int64_t>(window_.size()) / in_.channels;
    float frame[max_channels];
    float mapped[max_channels];
    for (;; ++next_) {
        // The position is computed from next_ in whole numbers each time, so no rounding error
        // builds up over a long take.
        int64_t numerator = next_ * in_.rate;
        int64_t index = numerator / out_.rate;
        if (ended ? next_ >= total : resampler_.reads_to(index) > input_) break;
        resampler_.interpolate(window_.data(), window_frames, in_.channels, index - base_, numerator % out_.rate,
                               frame);
        std::fill(mapped, mapped + out_.channels, 0.0f);
        map_.add(frame, mapped);
        for (int c = 0; c < out_.channels; ++c) out.push_back(to_level(mapped[c]));
    }
    // Keep only what the next output frame reads.
    int64_t keep_from = std::clamp<int64_t>(resampler_.reads_from(next_ * in_.rate / out_.rate), base_, input_);
    // keep_from lies between base_ and input_, so the count to erase is neither negative nor more
    // than the window holds.
    window_.erase(window_.begin(), window_.begin() + (keep_from - base_) * in_.channels);
    base_ = keep_from;
}

}  // namespace platform::media
