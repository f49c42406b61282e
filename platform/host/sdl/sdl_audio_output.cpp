/*
 * Plays sound by letting SDL's audio thread ask the pull for each buffer. Opening goes from the
 * subsystem to the device choice to the device, and a failure at a later step gives the subsystem
 * back before returning. The callback takes no lock: it relies on pull_ and channels_ being set
 * before the device is unpaused and left alone until it is closed.
 */
#include "platform/host/sdl/sdl_audio_output.h"

#include "platform/host/sdl/audio_device_choice.h"

namespace platform::host::sdl {

namespace {

// About 23 ms at 44,100 Hz: short enough for a prompt pause, long enough not to starve.
constexpr Uint16 kPeriodFrames = 1024;

}  // namespace

SdlAudioOutput::~SdlAudioOutput() { close(); }

bool SdlAudioOutput::open(const AudioFormat& wanted, AudioFormat& obtained, AudioPull pull, std::string& error)
{
    // Reopening replaces the earlier device, so pull_ is not overwritten while a callback may be
    // using it.
    close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    pull_ = std::move(pull);
    SDL_AudioSpec want{}, have{};
    want.freq = wanted.rate;
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(wanted.channels);
    want.samples = kPeriodFrames;
    want.callback = &SdlAudioOutput::callback;
    want.userdata = this;
    const AudioDeviceChoice choice = choose_audio_device(false);
    if (!choice.error.empty()) {
        error = choice.error;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    const char* device_name = choice.use_default ? nullptr : choice.name.c_str();
    // Only rate and channel count may differ from the request; SDL converts the sample format
    // itself, so the pull can write floats whatever the device takes.
    device_ = SDL_OpenAudioDevice(device_name, 0, &want, &have,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    channels_ = have.channels;
    // Filled before the device starts: the pull may come before open returns.
    obtained = AudioFormat{have.freq, have.channels};
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioOutput::close()
{
    // Makes a second close harmless, as when the destructor follows an explicit one, and keeps the
    // subsystem's starts and stops in balance.
    if (device_ == 0)
        return;
    // Returns once the callback has finished for good.
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    pull_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::callback(void* self, Uint8* stream, int bytes)
{
    auto* output = static_cast<SdlAudioOutput*>(self);
    // Uses the obtained channel count, not the wanted one: 4096 bytes are 512 stereo frames but
    // 1024 mono ones.
    int frames = bytes / static_cast<int>(sizeof(float) * output->channels_);
    output->pull_(reinterpret_cast<float*>(stream), frames);
}

}  // namespace platform::host::sdl
