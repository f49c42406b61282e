/*
 * Records through an SDL capture device and hands each filled buffer to the push given to open. A
 * nonzero device_ marks the input as open, and it stands for one outstanding start of SDL's audio
 * subsystem, which close gives back. The callback runs on SDL's thread and reads push_ and
 * channels_, so both are set before the device starts and push_ is cleared only after it has
 * closed.
 */
#include "platform/host/sdl/sdl_audio_input.h"

#include "platform/host/sdl/audio_device_choice.h"

namespace platform::host::sdl {

namespace {

constexpr Uint16 kPeriodFrames = 1024;

}  // namespace

SdlAudioInput::~SdlAudioInput() { close(); }

bool SdlAudioInput::open(const AudioFormat& wanted, AudioFormat& obtained, AudioPush push, std::string& error)
{
    close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    push_ = std::move(push);
    SDL_AudioSpec want{}, have{};
    want.freq = wanted.rate;
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(wanted.channels);
    want.samples = kPeriodFrames;
    want.callback = &SdlAudioInput::callback;
    want.userdata = this;
    const AudioDeviceChoice choice = choose_audio_device(true);
    if (!choice.error.empty()) {
        error = choice.error;
        // Undone here because close does nothing while device_ is 0.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Points into choice, which has to live until the device is opened.
    const char* device_name = choice.use_default ? nullptr : choice.name.c_str();
    device_ = SDL_OpenAudioDevice(device_name, 1, &want, &have,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    channels_ = have.channels;
    // Filled before the device starts: the push may come before open returns.
    obtained = AudioFormat{have.freq, have.channels};
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioInput::close()
{
    if (device_ == 0)
        return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    push_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioInput::callback(void* self, Uint8* stream, int bytes)
{
    auto* input = static_cast<SdlAudioInput*>(self);
    // A frame is one float per channel: 8192 bytes in stereo are 8192 / 8 = 1024 frames.
    int frames = bytes / static_cast<int>(sizeof(float) * input->channels_);
    input->push_(reinterpret_cast<const float*>(stream), frames);
}

}  // namespace platform::host::sdl
