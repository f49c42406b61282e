// One SDL audio device in float samples, for playback or for capture: the
// subsystem started, the device chosen (audio_device_choice.h), opened at the
// wanted format or whatever rate and channel count SDL gives instead, and
// started at once (capture) or when told (playback). The audio subsystem is stopped again on close or on a failed open,
// so a closed device holds nothing.
//
// It does not own the callback's data: the caller's callback runs on SDL's audio
// thread from the moment open starts the device until close returns.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/host/host.h"

namespace platform::host::sdl {

class SdlAudioDevice {
public:
    ~SdlAudioDevice();

    // A capture device starts at once; a playback device is left paused.
    bool open(bool capture, const AudioFormat& wanted, SDL_AudioCallback callback, void* userdata,
              AudioFormat& obtained, std::string& error);
    void set_paused(bool paused);
    // Returns once the callback has finished for good.
    void close();
    bool is_open() const { return device_ != 0; }
    // The obtained channel count, known before the callback first runs.
    int channels() const { return channels_; }

private:
    SDL_AudioDeviceID device_ = 0;
    int channels_ = 1;
};

}  // namespace platform::host::sdl
