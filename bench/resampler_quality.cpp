// Quality of the playback resampler: THD+N of a resampled 1 kHz sine at half
// scale (the residual after a least-squares fit of the sine, against the
// sine) for common pairs of rates, and for downsampling the worst level of a
// tone above the output's Nyquist frequency, from 1.00, 1.05, 1.10 and 1.20
// times that frequency up to the input's.
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/media/engine/resampler.h"

namespace {

using platform::media::Resampler;

std::vector<float> sine_at(int rate, double hz, int frames) {
    std::vector<float> s(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) s[i] = static_cast<float>(0.5 * std::sin(2 * M_PI * hz * i / rate));
    return s;
}

// The source resampled, read through the filter's window as playback does.
std::vector<float> resample(const std::vector<float>& in, int in_rate, int out_rate) {
    Resampler r(in_rate, out_rate);
    std::vector<float> padded(in.size() + 2 * r.taps(), 0.0f);
    std::copy(in.begin(), in.end(), padded.begin() + r.history());
    int64_t frames = static_cast<int64_t>(in.size()) * out_rate / in_rate;
    std::vector<float> out(static_cast<size_t>(frames));
    for (int64_t j = 0; j < frames; ++j) {
        int64_t numerator = j * in_rate;
        out[j] = r.at(&padded[numerator / out_rate], numerator % out_rate);
    }
    return out;
}

double thd_n_db(int in_rate, int out_rate, double hz) {
    std::vector<float> out = resample(sine_at(in_rate, hz, 2 * in_rate), in_rate, out_rate);
    size_t low = out_rate / 4, high = out.size() - out_rate / 4;
    double ss = 0, cc = 0, sc = 0, ys = 0, yc = 0;
    for (size_t i = low; i < high; ++i) {
        double s = std::sin(2 * M_PI * hz * i / out_rate), c = std::cos(2 * M_PI * hz * i / out_rate);
        ss += s * s, cc += c * c, sc += s * c, ys += out[i] * s, yc += out[i] * c;
    }
    double det = ss * cc - sc * sc, a = (ys * cc - yc * sc) / det, b = (yc * ss - ys * sc) / det;
    double residual = 0, signal = 0;
    for (size_t i = low; i < high; ++i) {
        double fit = a * std::sin(2 * M_PI * hz * i / out_rate) + b * std::cos(2 * M_PI * hz * i / out_rate);
        residual += (out[i] - fit) * (out[i] - fit);
        signal += fit * fit;
    }
    return 10 * std::log10(residual / signal);
}

double level_db(int in_rate, int out_rate, double hz) {
    std::vector<float> out = resample(sine_at(in_rate, hz, 2 * in_rate), in_rate, out_rate);
    size_t low = out_rate / 4, high = out.size() - out_rate / 4;
    double power = 0;
    for (size_t i = low; i < high; ++i) power += out[i] * out[i];
    return 10 * std::log10(power / (high - low) / 0.125);
}

}  // namespace

int main() {
    const int pairs[][2] = {{44100, 48000}, {48000, 44100}, {22050, 48000}, {8000, 44100}, {96000, 44100}};
    for (const auto& p : pairs)
        std::printf("%d -> %d Hz: THD+N of 1 kHz %.1f dB\n", p[0], p[1], thd_n_db(p[0], p[1], 1000));
    for (const auto& p : pairs) {
        if (p[1] >= p[0]) continue;
        for (double from : {1.0, 1.05, 1.1, 1.2}) {
            double worst = -999;
            for (double hz = p[1] / 2.0 * from; hz < p[0] / 2.0 * 0.98; hz += 100)
                worst = std::max(worst, level_db(p[0], p[1], hz));
            if (worst > -999)
                std::printf("%d -> %d Hz: stopband from %.2f x Nyquist, worst %.1f dB\n", p[0], p[1], from, worst);
        }
    }
    return 0;
}
