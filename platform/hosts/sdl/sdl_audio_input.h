// The sdl host's sound input: SDL's default capture device (or the one that
// SONATINE_AUDIO_INPUT names), float samples at whatever rate and channel count
// it gives, pushed from SDL's audio thread. Opening and closing are
// SdlAudioDevice's.
#pragma once

#include "platform/host/host.h"
#include "platform/hosts/sdl/sdl_audio_device.h"

namespace platform::host::sdl {

class SdlAudioInput : public AudioInput {
public:
    ~SdlAudioInput() override;

    bool open(const AudioFormat& wanted, AudioFormat& obtained, AudioPush push, std::string& error) override;
    void close() override;
    bool is_open() const override { return device_.is_open(); }

private:
    static void callback(void* self, Uint8* stream, int bytes);

    AudioPush push_;
    SdlAudioDevice device_;
};

}  // namespace platform::host::sdl
