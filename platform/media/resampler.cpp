/*
 * Builds a table of windowed-sinc coefficients once and then computes single output frames from
 * it. The constructor picks the cutoff, build_table() fills one row per fractional phase, and
 * interpolate() blends two neighbouring rows and weighs the source frames around the position with
 * them. With equal rates no table is built and interpolate() copies the frame.
 */
#include "platform/media/resampler.h"

#include <algorithm>
#include <cmath>

namespace platform::media {

namespace {

constexpr int kZeroCrossings = 16;  // each side, at the cutoff
constexpr int kPhases = 256;
constexpr double kKaiserBeta = 8.6;  // about 90 dB of stop-band attenuation
constexpr double kCutoffMargin = 0.95;  // room for the transition band below Nyquist

double bessel_i0(double x)
{
    double sum = 1, term = 1;
    for (int k = 1; k < 30; ++k) {
        term *= (x / (2 * k)) * (x / (2 * k));
        sum += term;
    }
    return sum;
}

double sinc(double x)
{
    if (std::abs(x) < 1e-12)
        return 1;
    return std::sin(M_PI * x) / (M_PI * x);
}

}  // namespace

Resampler::Resampler(int in_rate, int out_rate) : identity_(in_rate == out_rate)
{
    if (identity_)
        return;
    double cutoff = kCutoffMargin * std::min(1.0, static_cast<double>(out_rate) / in_rate);
    build_table(cutoff);
}

void Resampler::build_table(double cutoff)
{
    // A lower cutoff stretches the sinc, so more taps are needed for the same zero crossings. From
    // 48000 to 44100 the cutoff is about 0.873, giving half_ = 19 and 38 taps.
    half_ = static_cast<int>(std::ceil(kZeroCrossings / cutoff));
    taps_ = 2 * half_;
    phases_ = kPhases;
    // The extra row, for phase 1, lets interpolate() read the row after the last phase without a
    // check.
    table_.assign(static_cast<size_t>(phases_ + 1) * taps_, 0.0f);
    const double norm = bessel_i0(kKaiserBeta);
    for (int p = 0; p <= phases_; ++p) {
        double phase = static_cast<double>(p) / phases_;
        float* row = &table_[static_cast<size_t>(p) * taps_];
        double sum = 0;
        for (int k = 0; k < taps_; ++k) {
            // Tap k reads source frame index - half_ + 1 + k.
            double x = (k - half_ + 1) - phase;
            double w = x / (half_ + 1);
            double window = std::abs(w) >= 1 ? 0 : bessel_i0(kKaiserBeta * std::sqrt(1 - w * w)) / norm;
            row[k] = static_cast<float>(cutoff * sinc(cutoff * x) * window);
            sum += row[k];
        }
        // Unity gain at DC for every phase, so a constant stays constant.
        for (int k = 0; k < taps_; ++k)
            row[k] = static_cast<float>(row[k] / sum);
    }
}

void Resampler::interpolate(const float* source, int64_t frames, int channels, int64_t index, double phase,
                            float* out) const
{
    if (identity_) {
        for (int c = 0; c < channels; ++c)
            out[c] = (index >= 0 && index < frames) ? source[index * channels + c] : 0.0f;
        return;
    }
    double row_position = phase * phases_;
    // Phase 0.3 gives 76.8: row 76 with a mix of 0.8. The cap matters at phase 1, where row 255
    // with a mix of 1 yields the extra row.
    int row = std::min(static_cast<int>(row_position), phases_ - 1);
    float mix = static_cast<float>(row_position - row);
    const float* a = &table_[static_cast<size_t>(row) * taps_];
    const float* b = a + taps_;
    // Fixed size to avoid allocating, so channels must not exceed max_channels.
    float acc[max_channels] = {};
    int64_t first = index - half_ + 1;
    for (int k = 0; k < taps_; ++k) {
        int64_t i = first + k;
        if (i < 0 || i >= frames)
            continue;
        float coefficient = a[k] + mix * (b[k] - a[k]);
        const float* frame = source + i * channels;
        for (int c = 0; c < channels; ++c)
            acc[c] += coefficient * frame[c];
    }
    for (int c = 0; c < channels; ++c)
        out[c] = acc[c];
}

}  // namespace platform::media
