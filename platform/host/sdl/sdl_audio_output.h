// The sdl host's sound output: SDL's default playback device (or the one that
// SDL_AUDIODRIVER chooses), float samples at whatever rate and channel count it
// gives. SDL runs the pull on its own audio thread. The audio subsystem is
// started on open and stopped on close, so a closed output holds no device.
//
// It does not fall back to another driver when the default one fails: the open
// fails with SDL's reason and the media services tell the user.
#pragma once

#include <SDL.h>

#include "platform/host/host.h"

namespace platform::host::sdl {

class SdlAudioOutput : public AudioOutput {
public:
    ~SdlAudioOutput() override;

    bool open(const AudioFormat& wanted, AudioFormat& obtained, AudioPull pull, std::string& error) override;
    void close() override;
    bool is_open() const override { return device_ != 0; }

private:
    static void callback(void* self, Uint8* stream, int bytes);

    AudioPull pull_;
    SDL_AudioDeviceID device_ = 0;
    int channels_ = 2;
};

}  // namespace platform::host::sdl
