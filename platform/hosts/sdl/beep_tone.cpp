#include "platform/hosts/sdl/beep_tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::host::sdl {

namespace {

constexpr double kFrequency = 880.0;
constexpr int kDurationMs = 120;
constexpr int kFadeMs = 10;  // at each end, so that the tone does not click
// Silence after the tone before the device may close: more than a sound
// server keeps buffered, which a close would throw away.
constexpr int kTailMs = 200;
constexpr float kVolume = 0.25f;

float tone_sample(long frame, int rate) {
    const long frames = static_cast<long>(rate) * kDurationMs / 1000;
    const float fade_frames = static_cast<float>(rate) * kFadeMs / 1000;
    const float fade =
        std::min({1.0f, static_cast<float>(frame) / fade_frames, static_cast<float>(frames - frame) / fade_frames});
    return kVolume * fade * static_cast<float>(std::sin(2.0 * std::numbers::pi * kFrequency * frame / rate));
}

}  // namespace

void BeepTone::request() {
    if (sounding_.load(std::memory_order_acquire)) return;
    requested_.fetch_add(1, std::memory_order_acq_rel);
}

void BeepTone::give_up() {
    const unsigned asked = requested_.load(std::memory_order_acquire);
    started_.store(asked, std::memory_order_release);
    finished_.store(asked, std::memory_order_release);
    sounding_.store(false, std::memory_order_release);
    frame_ = -1;
}

bool BeepTone::mix(float* out, int frames, int channels, int rate) {
    const long tone_frames = static_cast<long>(rate) * kDurationMs / 1000;
    const long tail_frames = static_cast<long>(rate) * kTailMs / 1000;
    const unsigned asked = requested_.load(std::memory_order_acquire);
    // A new tone starts once the one before has sounded (its silence may be cut short).
    if (asked != started_.load(std::memory_order_relaxed) && (frame_ < 0 || frame_ >= tone_frames)) {
        started_.store(asked, std::memory_order_relaxed);
        frame_ = 0;
        sounding_.store(true, std::memory_order_release);
    }
    if (frame_ < 0) return false;
    int i = 0;
    for (; i < frames && frame_ < tone_frames; ++i, ++frame_) {
        const float sample = tone_sample(frame_, rate);
        for (int c = 0; c < channels; ++c) out[static_cast<long>(i) * channels + c] += sample;
    }
    frame_ += frames - i;  // the rest of the block is the silence after the tone
    if (frame_ >= tone_frames) sounding_.store(false, std::memory_order_release);
    if (frame_ < tone_frames + tail_frames) return false;
    frame_ = -1;
    finished_.store(started_.load(std::memory_order_relaxed), std::memory_order_release);
    return true;
}

}  // namespace platform::host::sdl
