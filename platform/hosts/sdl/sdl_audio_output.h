// The sdl host's sound output: SDL's default playback device (or the one that
// SONATINE_AUDIO_OUTPUT or SDL_AUDIODRIVER chooses), float samples at the rate
// and channel count asked for, SDL converting to the device's own. SDL runs the
// pull on its own audio thread. Opening, closing and pausing return at once:
// the device itself opens and closes on the audio worker (SdlAudioDevice), and
// a device that cannot be opened or goes away shows as fault().
//
// It is the program's one playback device: the beep is mixed into it, over
// what plays, and opens it alone when nothing plays.
//
// It does not fall back to another driver when the default one fails: the
// open fails with a fault and the media services tell the user.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "platform/host/host.h"
#include "platform/hosts/sdl/beep_tone.h"
#include "platform/hosts/sdl/sdl_audio_device.h"
#include "platform/hosts/sdl/sdl_audio_worker.h"

namespace platform::host::sdl {

class SdlAudioOutput : public AudioOutput {
public:
    explicit SdlAudioOutput(SdlAudioWorker& worker);
    // With an audio worker of its own.
    SdlAudioOutput();
    ~SdlAudioOutput() override;

    bool open(const AudioFormat& wanted, AudioFormat& obtained, AudioPull pull, std::string& error) override;
    void close() override;
    bool is_open() const override { return open_; }
    void set_paused(bool paused) override { paused_.store(paused); }
    AudioFault fault() const override { return device_.fault(); }

    // Loop thread: sounds the beep through this output's device.
    void beep();
    // Whether an SDL device is open at this moment.
    bool holds_device() const { return device_.holds_device(); }

private:
    static void callback(void* self, Uint8* stream, int bytes);

    std::unique_ptr<SdlAudioWorker> own_worker_;
    // Held by the callback while it pulls (taken with try_lock) and by close(),
    // so that no pull runs once close returns.
    std::mutex pull_mutex_;
    AudioPull pull_;
    AudioFormat pull_format_;  // the format promised to the pull
    std::atomic<bool> paused_{true};
    bool open_ = false;
    BeepTone tone_;
    SdlAudioDevice device_;  // last: closed before the members its callback uses go
};

}  // namespace platform::host::sdl
