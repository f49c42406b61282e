#include "platform/hosts/sdl/sdl_audio_device.h"

#include "platform/hosts/sdl/audio_device_choice.h"

namespace platform::host::sdl {

namespace {

// Capture: about 23 ms at 44,100 Hz.
constexpr Uint16 kCapturePeriodFrames = 1024;

// Playback: the largest power of two within a tenth of a second (4096 frames
// at 44,100 and 48,000 Hz, 2048 at 22,050). Each period wakes the audio thread
// and costs the sound server a request; at a tenth of a second that is about a
// quarter of what 1024 frames cost, and a pause is still heard at once.
Uint16 playback_period(int rate) {
    unsigned frames = 512;
    while (frames < 8192 && frames * 2 <= static_cast<unsigned>(rate) / 10) frames *= 2;
    return static_cast<Uint16>(frames);
}

}  // namespace

SdlAudioDevice::~SdlAudioDevice() { close(); }

bool SdlAudioDevice::open(bool capture, const AudioFormat& wanted, SDL_AudioCallback callback, void* userdata,
                          AudioFormat& obtained, std::string& error) {
    close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = wanted.rate;
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(wanted.channels);
    want.samples = capture ? kCapturePeriodFrames : playback_period(wanted.rate);
    want.callback = callback;
    want.userdata = userdata;
    const AudioDeviceChoice choice = choose_audio_device(capture);
    if (!choice.error.empty()) {
        error = choice.error;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    const char* device_name = choice.use_default ? nullptr : choice.name.c_str();
    device_ = SDL_OpenAudioDevice(device_name, capture ? 1 : 0, &want, &have,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    channels_ = have.channels;
    // Filled before the device starts: the callback may come before open returns.
    obtained = AudioFormat{have.freq, have.channels};
    if (capture) SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioDevice::set_paused(bool paused) {
    if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void SdlAudioDevice::close() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform::host::sdl
