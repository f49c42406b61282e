#include "platform/hosts/sdl/beep_tone.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace platform::host::sdl {

namespace {

constexpr int kRate = 22050;
constexpr double kFrequency = 880.0;
constexpr int kDurationMs = 120;
constexpr float kVolume = 0.25f;
constexpr int kFadeFrames = kRate / 100;  // 10 ms at each end, so the tone does not click
constexpr Uint16 kDeviceFrames = 512;

std::vector<float> tone_samples() {
    int frames = kRate * kDurationMs / 1000;
    std::vector<float> samples(frames);
    for (int i = 0; i < frames; ++i) {
        float fade =
            std::min({1.0f, static_cast<float>(i) / kFadeFrames, static_cast<float>(frames - i) / kFadeFrames});
        samples[i] = kVolume * fade * static_cast<float>(std::sin(2.0 * std::numbers::pi * kFrequency * i / kRate));
    }
    return samples;
}

}  // namespace

BeepTone::~BeepTone() {
    if (closer_.joinable()) closer_.join();
    if (audio_started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void BeepTone::play() {
    if (sounding_.exchange(true)) return;
    if (closer_.joinable()) closer_.join();  // the last beep's closer has finished
    SDL_AudioDeviceID device = open_device();
    if (device == 0) {
        sounding_ = false;
        return;
    }
    std::vector<float> samples = tone_samples();
    SDL_QueueAudio(device, samples.data(), static_cast<Uint32>(samples.size() * sizeof(float)));
    SDL_PauseAudioDevice(device, 0);
    int wait_ms = kDurationMs + 1000 * kDeviceFrames / kRate + 20;  // the tone and the device's buffer
    closer_ = std::thread(&BeepTone::close_when_done, this, device, wait_ms);
}

SDL_AudioDeviceID BeepTone::open_device() {
    if (!audio_started_) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
        audio_started_ = true;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = kDeviceFrames;
    return SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
}

// Runs on a thread of its own, so that the loop does not wait for the tone.
void BeepTone::close_when_done(SDL_AudioDeviceID device, int wait_ms) {
    SDL_Delay(static_cast<Uint32>(wait_ms));
    SDL_CloseAudioDevice(device);
    sounding_ = false;
}

}  // namespace platform::host::sdl
