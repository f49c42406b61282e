// A source of sound that the audio engine mixes: a wave playback or a MIDI
// rendering. The device that owns it drives it from the loop thread; the engine
// renders it on the audio thread. Both sides take the stream's mutex, the audio
// thread only with try_lock, so a command in progress costs the stream one
// block of silence and never blocks the audio thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include "platform/host/host.h"
#include "platform/media.h"

namespace platform::media {

class Stream {
public:
    virtual ~Stream() = default;

    // Adds `frames` frames in the engine's format to out while the stream runs.
    // Audio thread, mutex held; must not allocate. Returns false once the last
    // frame of the stream has been added: the stream then stops running.
    virtual bool mix(float* out, int frames) = 0;
    // Makes the stream ready for the engine's format; loop thread, mutex held.
    virtual void prepare(const host::AudioFormat& format) = 0;
    // The output rate at which the stream needs no conversion; 0 when any will do.
    virtual int native_rate() const { return 0; }
    // How many of its next frames the engine may mix at once, ahead of the
    // device, at most `room`: what is left of the stream when its end is within
    // that and every frame of it is at hand, so that it finishes while its last
    // frames still wait to be played and the next stream follows at the frame
    // after them; 0 to go on block by block. A stream that has not ended within
    // the frames it named goes on after them. Audio thread, mutex held.
    virtual int64_t frames_ahead(int64_t room) {
        (void)room;
        return 0;
    }

    std::mutex& mutex() { return mutex_; }
    // Whether mix() is called. Set under the mutex.
    bool running() const { return running_; }
    void set_running(bool running) { running_ = running; }
    // Set by the audio thread when the stream played its last frame; taken
    // (and cleared) by the loop thread.
    void mark_ended() { ended_.store(true, std::memory_order_release); }
    bool take_ended() { return ended_.exchange(false, std::memory_order_acq_rel); }
    // Whether the stream stopped because it could not go on (its device failed),
    // not because it was done. Set under the mutex.
    bool failed() const { return failed_; }
    void set_failed(bool failed) { failed_ = failed; }
    // Why the sound device under a running stream stopped it (it went away, or
    // could not be opened after all), 0 when it did not: set by the engine,
    // cleared by the next play. Under the mutex.
    MCIERROR device_fault() const { return device_fault_; }
    void set_device_fault(MCIERROR why) { device_fault_ = why; }
    // Whether the output runs in real time (see host::AudioOutput::paced); set
    // by the engine before prepare().
    bool paced() const { return paced_; }
    void set_paced(bool paced) { paced_ = paced; }

private:
    std::mutex mutex_;
    bool running_ = false;
    bool failed_ = false;
    MCIERROR device_fault_ = 0;
    bool paced_ = true;
    std::atomic<bool> ended_{false};
};

}  // namespace platform::media
