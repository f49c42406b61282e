// Sample-rate conversion for playback: a Kaiser-windowed sinc filter with a
// row of coefficients for every phase the rate ratio can produce, so that no
// coefficient is interpolated and the inner loop is one plain dot product over
// contiguous samples. Downsampling lowers the cutoff to the output's Nyquist
// frequency so nothing folds back.
//
// The caller keeps the source: one channel's frames in a contiguous window
// that reaches from first_tap() before the position to taps() frames on, with
// silence where the source has no frames. It does not change the channel count
// (ChannelMap does) and never allocates after construction.
#pragma once

#include <cstddef>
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
    // The window read for the position `index`: taps() frames from
    // index - history(), padded with zero coefficients to a multiple of 8.
    int history() const { return identity_ ? 0 : half_ - 1; }
    int taps() const { return taps_; }

    // The value at the window's position plus `phase`, in 1/out_rate of a
    // source frame (0 <= phase < out_rate). Audio thread.
    float at(const float* window, int64_t phase) const {
        return dot(&table_[static_cast<size_t>(row_of(phase)) * taps_], window);
    }

    // For a reader that holds only part of an interleaved source: the first
    // source frame, and one past the last, that a value at `index` reads, and
    // every channel's value at `index` plus `phase` (as for at()) into out,
    // with silence outside the `frames` frames of `source`. Off the audio thread.
    int64_t reads_from(int64_t index) const { return index - history(); }
    int64_t reads_to(int64_t index) const { return identity_ ? index + 1 : index - history() + taps_; }
    void interpolate(const float* source, int64_t frames, int channels, int64_t index, int64_t phase, float* out) const;

private:
    void build_table(double cutoff);
    int row_of(int64_t phase) const {
        return static_cast<int>((phase * phases_ * 2 + out_rate_) / (2 * static_cast<int64_t>(out_rate_)));
    }
    // Eight partial sums, so that the compiler may keep them in one vector.
    float dot(const float* a, const float* b) const {
        float sum[8] = {};
        for (int k = 0; k < taps_; k += 8)
            for (int j = 0; j < 8; ++j) sum[j] += a[k + j] * b[k + j];
        return ((sum[0] + sum[1]) + (sum[2] + sum[3])) + ((sum[4] + sum[5]) + (sum[6] + sum[7]));
    }

    bool identity_;
    int out_rate_;
    int half_ = 0;                       // taps on each side of the position
    int taps_ = 0;                       // coefficients per row, a multiple of 8
    int phases_ = 0;                     // rows but the last, which is phase 1
    std::vector<float> table_;           // (phases_ + 1) rows of taps_ coefficients
    mutable std::vector<float> window_;  // interpolate()'s one channel, taps_ frames
};

}  // namespace platform::media
