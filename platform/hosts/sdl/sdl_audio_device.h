// One SDL audio device, for playback or for capture, as three threads see it.
// The loop thread says what it wants (open at a format, or closed) and returns
// at once; the audio worker (sdl_audio_worker.h) does the opening and closing;
// SDL's audio thread runs the callback, which first asks alive().
//
// Opening starts the audio subsystem, picks the device (audio_device_choice.h)
// and opens it at exactly the wanted format, SDL converting to the device's
// own, so the format is known before the device exists. Closing stops the
// subsystem again, so a closed device holds nothing on a sound server. A
// device that is no longer wanted lingers for half a second, unpaused and
// silent, so that a close and an open at the same format in that time (the
// device of a paused play, resumed) cost no device work at all. Something
// besides the owner (the beep) may hold the device open through a hold.
//
// A device that cannot be opened, or that goes away while open (SDL stops it:
// unplugged, its sink unloaded, the server gone), becomes a fault() until
// the owner wants it open again; the worker tells the loop.
#pragma once

#include <SDL.h>

#include <atomic>
#include <functional>
#include <optional>

#include "platform/host/host.h"
#include "platform/hosts/sdl/sdl_audio_worker.h"

namespace platform::host::sdl {

class SdlAudioDevice : public SdlAudioWorker::Client {
public:
    // What keeps the device open besides its owner. Both run on the worker and
    // read or write atomics only.
    struct Hold {
        std::function<bool()> held;     // keeps the device open while true
        std::function<void()> give_up;  // no device could be had: held turns false
    };

    SdlAudioDevice(SdlAudioWorker& worker, bool capture, SDL_AudioCallback callback, void* userdata, Hold hold = {});
    // Closes the device, waiting for the worker.
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Loop thread. Wants the device open for the owner; returns the format the
    // callback will run at: `wanted`, or that of a device the hold keeps open
    // now, which is shared rather than closed and opened again.
    AudioFormat want_open(const AudioFormat& wanted);
    void want_closed();
    // Loop thread: the hold wants the device now; it opens at `format` unless
    // it is open or wanted already.
    void hold_open(const AudioFormat& format);
    AudioFault fault() const;
    // Whether an SDL device is open at this moment (it closes in the
    // background, a little after it is no longer wanted).
    bool holds_device() const { return open_now_.load(); }
    // Any thread: the hold may have let go.
    void reconsider() { worker_.notify(); }

    // Audio thread, at the start of every callback: false once the device went
    // away; the callback then gives silence and takes nothing.
    bool alive();
    // The format of the device open now; valid in the callback.
    int channels() const { return channels_.load(std::memory_order_relaxed); }
    int rate() const { return rate_.load(std::memory_order_relaxed); }

    std::optional<SdlAudioWorker::Clock::time_point> settle() override;

private:
    bool open_sdl(const AudioFormat& format);
    void close_sdl();
    // Under the worker's lock: a failure found while serving `serial` concerns
    // the owner only if it still wants what it wanted then.
    void set_fault(AudioFault fault, uint64_t serial);
    bool held() const { return hold_.held && hold_.held(); }
    void give_up_hold() {
        if (hold_.give_up) hold_.give_up();
    }

    SdlAudioWorker& worker_;
    const bool capture_;
    SDL_AudioCallback callback_;
    void* userdata_;
    Hold hold_;

    // The wishes, under the worker's lock.
    bool wanted_ = false;
    AudioFormat format_;
    uint64_t serial_ = 0;  // counts want_open() calls
    std::optional<SdlAudioWorker::Clock::time_point> linger_until_;
    AudioFault fault_ = AudioFault::None;
    bool ending_ = false;

    // The worker's own.
    SDL_AudioDeviceID device_ = 0;
    AudioFormat open_format_;

    // Shared with the callback.
    std::atomic<SDL_AudioDeviceID> live_{0};
    std::atomic<bool> gone_{false};
    std::atomic<int> channels_{2};
    std::atomic<int> rate_{44100};
    std::atomic<bool> open_now_{false};
};

}  // namespace platform::host::sdl
