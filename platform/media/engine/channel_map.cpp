/*
 * Works out a table of gains once, in the constructor, and then uses it to add converted frames to
 * an output buffer. Both adding methods accumulate, so out must hold silence or earlier sound
 * beforehand, and several sources can share it. Equal channel counts skip the table.
 */
#include "platform/media/engine/channel_map.h"

#include <cmath>

namespace platform::media {

namespace {

constexpr int kCentre = 2;
constexpr int kLowFrequency = 3;

}  // namespace

ChannelMap::ChannelMap(int in_channels, int out_channels)
    : in_(in_channels),
      out_(out_channels),
      identity_(in_channels == out_channels),
      gains_(static_cast<size_t>(in_channels) * out_channels, 0.0f) {
    auto gain = [this](int o, int i) -> float& { return gains_[static_cast<size_t>(o) * in_ + i]; };
    if (in_ == 1) {
        for (int o = 0; o < out_; ++o) gain(o, 0) = 1;
    } else if (out_ == 1) {
        for (int i = 0; i < in_; ++i) gain(0, i) = 1.0f / in_;
    } else {
        for (int i = 0; i < in_; ++i) {
            // The centre folds only when out_ is 2, since a larger out_ takes it directly, so row
            // 1 exists here.
            if (i < out_)
                gain(i, i) = 1;
            else if (i == kCentre)
                gain(0, i) = gain(1, i) = static_cast<float>(M_SQRT1_2);
            else if (i != kLowFrequency)
                gain(i % 2, i) = 1;
        }
        // Each row is scaled alone. From 6 channels to 2, the left row sums to 1 + 0.707 + 1 =
        // 2.707, and its gains become about 0.37, 0.26 and 0.37.
        for (int o = 0; o < out_; ++o) {
            float sum = 0;
            for (int i = 0; i < in_; ++i) sum += gain(o, i);
            if (sum > 1)
                for (int i = 0; i < in_; ++i) gain(o, i) /= sum;
        }
    }
}

void ChannelMap::add(const float* in, float* out) const {
    if (identity_) {
        for (int c = 0; c < out_; ++c) out[c] += in[c];
        return;
    }
    const float* row = gains_.data();
    for (int o = 0; o < out_; ++o, row += in_) {
        float sum = 0;
        for (int i = 0; i < in_; ++i) sum += row[i] * in[i];
        out[o] += sum;
    }
}

void ChannelMap::add_frames(const float* in, float* out, int64_t frames) const {
    if (identity_) {
        for (int64_t i = 0; i < frames * out_; ++i) out[i] += in[i];
    } else if (in_ == 1) {
        // Mono gains are all 1, so the table is not read.
        for (int64_t i = 0; i < frames; ++i)
            for (int c = 0; c < out_; ++c) out[i * out_ + c] += in[i];
    } else {
        for (int64_t i = 0; i < frames; ++i) add(in + i * in_, out + i * out_);
    }
}

}  // namespace platform::media
