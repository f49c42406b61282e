// The sdl host's sound output: SDL's default playback device (or the one that
// SONATINE_AUDIO_OUTPUT or SDL_AUDIODRIVER chooses), float samples at whatever
// rate and channel count it gives. SDL runs the pull on its own audio thread.
// Opening and closing are SdlAudioDevice's, so a closed output holds no device.
//
// It does not fall back to another driver when the default one fails: the open
// fails with SDL's reason and the media services tell the user.
#pragma once

#include "platform/host/host.h"
#include "platform/hosts/sdl/sdl_audio_device.h"

namespace platform::host::sdl {

class SdlAudioOutput : public AudioOutput {
public:
    ~SdlAudioOutput() override;

    bool open(const AudioFormat& wanted, AudioFormat& obtained, AudioPull pull, std::string& error) override;
    void close() override;
    bool is_open() const override { return device_.is_open(); }
    void set_paused(bool paused) override { device_.set_paused(paused); }

private:
    static void callback(void* self, Uint8* stream, int bytes);

    AudioPull pull_;
    SdlAudioDevice device_;
};

}  // namespace platform::host::sdl
