#include "platform/media/engine/resampler.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace platform::media {

namespace {

constexpr int kZeroCrossings = 16;      // each side, at the cutoff
constexpr int kMaxPhases = 4096;        // beyond this the nearest row serves (error below -95 dB)
constexpr double kKaiserBeta = 8.6;     // about 90 dB of stop-band attenuation
constexpr double kCutoffMargin = 0.95;  // room for the transition band below Nyquist

double bessel_i0(double x) {
    double sum = 1, term = 1;
    for (int k = 1; k < 30; ++k) {
        term *= (x / (2 * k)) * (x / (2 * k));
        sum += term;
    }
    return sum;
}

double sinc(double x) {
    if (std::abs(x) < 1e-12) return 1;
    return std::sin(M_PI * x) / (M_PI * x);
}

}  // namespace

Resampler::Resampler(int in_rate, int out_rate) : identity_(in_rate == out_rate), out_rate_(out_rate) {
    if (identity_) return;
    // The phases a position takes are the multiples of gcd(in, out) below out.
    phases_ = std::min(out_rate / std::gcd(in_rate, out_rate), kMaxPhases);
    build_table(kCutoffMargin * std::min(1.0, static_cast<double>(out_rate) / in_rate));
    window_.resize(static_cast<size_t>(taps_));
}

void Resampler::interpolate(const float* source, int64_t frames, int channels, int64_t index, int64_t phase,
                            float* out) const {
    if (identity_) {
        for (int c = 0; c < channels; ++c) out[c] = index >= 0 && index < frames ? source[index * channels + c] : 0.0f;
        return;
    }
    const int64_t first = index - history();
    for (int c = 0; c < channels; ++c) {
        for (int k = 0; k < taps_; ++k) {
            const int64_t at_frame = first + k;
            window_[static_cast<size_t>(k)] =
                at_frame >= 0 && at_frame < frames ? source[at_frame * channels + c] : 0.0f;
        }
        out[c] = at(window_.data(), phase);
    }
}

void Resampler::build_table(double cutoff) {
    half_ = static_cast<int>(std::ceil(kZeroCrossings / cutoff));
    taps_ = (2 * half_ + 7) / 8 * 8;
    table_.assign(static_cast<size_t>(phases_ + 1) * taps_, 0.0f);
    const double norm = bessel_i0(kKaiserBeta);
    for (int p = 0; p <= phases_; ++p) {
        double phase = static_cast<double>(p) / phases_;
        float* row = &table_[static_cast<size_t>(p) * taps_];
        double sum = 0;
        for (int k = 0; k < 2 * half_; ++k) {
            // Tap k reads source frame index - half_ + 1 + k.
            double x = (k - half_ + 1) - phase;
            double w = x / (half_ + 1);
            double window = std::abs(w) >= 1 ? 0 : bessel_i0(kKaiserBeta * std::sqrt(1 - w * w)) / norm;
            row[k] = static_cast<float>(cutoff * sinc(cutoff * x) * window);
            sum += row[k];
        }
        // Unity gain at DC for every phase, so a constant stays constant.
        for (int k = 0; k < 2 * half_; ++k) row[k] = static_cast<float>(row[k] / sum);
    }
}

}  // namespace platform::media
