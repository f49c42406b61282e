// Sample-rate conversion for playback: a Kaiser-windowed sinc interpolator that
// reads a source held whole in memory at any fractional position, so a seek is
// just a new position and no history has to be kept. Downsampling lowers the
// cutoff to the output's Nyquist frequency so nothing folds back.
//
// It does not change the channel count (ChannelMap does) and never allocates
// after construction, so it can run on the audio thread.
#pragma once

#include <cstdint>
#include <vector>

namespace platform::media {

// The most channels a source may have.
constexpr int max_channels = 32;

class Resampler {
public:
    Resampler(int in_rate, int out_rate);

    // True when the rates are equal and samples pass through untouched.
    bool is_identity() const { return identity_; }
    // The first source frame, and one past the last, that interpolate() at
    // `index` reads: what a caller holding only part of the source must have.
    int64_t reads_from(int64_t index) const { return identity_ ? index : index - half_ + 1; }
    int64_t reads_to(int64_t index) const { return index + half_ + 1; }

    // The value of every channel at frame `index` plus `phase` (0 to 1) into out,
    // reading `frames` frames of `channels` interleaved channels; outside the
    // source counts as silence.
    void interpolate(const float* source, int64_t frames, int channels, int64_t index, double phase,
                     float* out) const;

private:
    void build_table(double cutoff);

    bool identity_;
    int taps_ = 0;      // coefficients per phase
    int half_ = 0;      // taps on each side of the position
    int phases_ = 0;
    std::vector<float> table_;  // (phases_ + 1) rows of taps_ coefficients
};

}  // namespace platform::media
