// The sdl host's sound input: SDL's default capture device (or the one that
// SONATINE_AUDIO_INPUT names), float samples at the rate and channel count asked
// for, SDL converting, pushed from SDL's audio thread. Opening and closing
// return at once: the device opens and closes on the audio worker
// (SdlAudioDevice), and one that cannot be opened or goes away shows as
// fault(), with what it pushed before kept.
#pragma once

#include <memory>
#include <mutex>

#include "platform/host/host.h"
#include "platform/hosts/sdl/sdl_audio_device.h"
#include "platform/hosts/sdl/sdl_audio_worker.h"

namespace platform::host::sdl {

class SdlAudioInput : public AudioInput {
public:
    explicit SdlAudioInput(SdlAudioWorker& worker);
    // With an audio worker of its own.
    SdlAudioInput();
    ~SdlAudioInput() override;

    bool open(const AudioFormat& wanted, AudioFormat& obtained, AudioPush push, std::string& error) override;
    void close() override;
    bool is_open() const override { return open_; }
    AudioFault fault() const override { return device_.fault(); }
    // Whether an SDL device is open at this moment.
    bool holds_device() const { return device_.holds_device(); }

private:
    static void callback(void* self, Uint8* stream, int bytes);

    std::unique_ptr<SdlAudioWorker> own_worker_;
    // Held by the callback while it pushes (taken with try_lock) and by close().
    std::mutex push_mutex_;
    AudioPush push_;
    AudioFormat push_format_;  // the format promised to the push
    bool open_ = false;
    SdlAudioDevice device_;  // last: closed before the members its callback uses go
};

}  // namespace platform::host::sdl
