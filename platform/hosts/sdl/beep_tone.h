// The audible beep of the sdl host: a short sine tone through a small audio device
// of its own, opened for the beep and closed after it. The media services' devices
// are not involved, so a beep sounds while a file plays. Without a sound device
// the beep is silent; it never reports an error, as a beep has nobody to tell.
#pragma once

#include <SDL2/SDL_audio.h>

#include <atomic>
#include <thread>

namespace platform::host::sdl {

class BeepTone {
public:
    BeepTone() = default;
    BeepTone(const BeepTone&) = delete;
    BeepTone& operator=(const BeepTone&) = delete;
    ~BeepTone();

    // Starts the tone and returns at once. A beep asked for while one sounds is
    // dropped: the one sounding already tells the user.
    void play();

private:
    SDL_AudioDeviceID open_device();
    void close_when_done(SDL_AudioDeviceID device, int wait_ms);

    std::thread closer_;
    std::atomic<bool> sounding_{false};
    bool audio_started_ = false;
};

}  // namespace platform::host::sdl
