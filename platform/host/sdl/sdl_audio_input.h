// The sdl host's sound input: SDL's default capture device, float samples at
// whatever rate and channel count it gives, pushed from SDL's audio thread. The
// audio subsystem is started on open and stopped on close.
#pragma once

#include <SDL.h>

#include "platform/host/host.h"

namespace platform::host::sdl {

class SdlAudioInput : public AudioInput {
public:
    ~SdlAudioInput() override;

    bool open(const AudioFormat& wanted, AudioFormat& obtained, AudioPush push, std::string& error) override;
    void close() override;
    bool is_open() const override { return device_ != 0; }

private:
    static void callback(void* self, Uint8* stream, int bytes);

    AudioPush push_;
    SDL_AudioDeviceID device_ = 0;
    int channels_ = 1;
};

}  // namespace platform::host::sdl
