// The thread on which the sdl host makes every call into SDL's audio: starting
// and stopping the subsystem, choosing, opening and closing devices. Opening a
// device on a sound server takes milliseconds, and closing one joins SDL's
// audio thread, which may be waiting on the server for a second or more; here
// none of that holds up the message loop. One thread serves playback and
// capture alike, so that SDL's audio calls never run on two threads at once.
//
// Devices attach themselves as clients. On every notify(), and at the earliest
// time a client asked to be looked at again, the thread lets each client
// settle: open what its owner wants open, close what nobody wants. It waits on
// an eventfd with that deadline and on nothing else, so an idle worker costs
// no processor time.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace platform::host::sdl {

class SdlAudioWorker {
public:
    using Clock = std::chrono::steady_clock;

    class Client {
    public:
        virtual ~Client() = default;
        // Worker thread: brings the device to what its owner wants; the time at
        // which it wants to settle again (a device kept open for a while), if any.
        virtual std::optional<Clock::time_point> settle() = 0;
    };

    // `changed` is called from the worker after a device opened, closed or
    // failed, so that the loop comes to look (Events::wake).
    explicit SdlAudioWorker(std::function<void()> changed = {});
    ~SdlAudioWorker();
    SdlAudioWorker(const SdlAudioWorker&) = delete;
    SdlAudioWorker& operator=(const SdlAudioWorker&) = delete;

    void attach(Client& client);
    // Returns once no pass of the worker settles the client any more.
    void detach(Client& client);
    // Any thread, the audio callbacks included: asks for a pass. Never blocks.
    void notify();
    // Waits until a pass that began after this call has ended: for a device
    // that must be closed before its owner goes.
    void sync();
    // The lock over every client's wishes; the worker never holds it while it
    // calls SDL.
    std::mutex& mutex() { return mutex_; }
    void changed() {
        if (changed_) changed_();
    }

private:
    void run();

    std::function<void()> changed_;
    int fd_ = -1;
    std::mutex mutex_;
    std::condition_variable passed_;
    std::vector<Client*> clients_;
    uint64_t sync_asked_ = 0;   // sync() calls so far
    uint64_t sync_served_ = 0;  // the last of them a finished pass covered
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform::host::sdl
