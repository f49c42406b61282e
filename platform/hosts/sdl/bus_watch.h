// Wakes the message loop when the session bus has something to read, so that
// the loop, and only the loop, reads it. A small thread waits on the bus's
// descriptor and calls the host's wake; after one wake it waits until the loop
// has read the bus and re-arms it, so a readable descriptor never spins. The
// thread touches nothing of the bus but its descriptor.
#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace platform::host::sdl {

class BusWatch {
public:
    // `wake` is called from the watching thread; it must be thread-safe.
    BusWatch(int bus_fd, std::function<void()> wake);
    ~BusWatch();
    BusWatch(const BusWatch&) = delete;
    BusWatch& operator=(const BusWatch&) = delete;

    // Loop thread: true once after the descriptor became readable.
    bool take_readable();
    // Loop thread: the bus has been read; watch again.
    void rearm();

private:
    void run();

    int bus_fd_;
    std::function<void()> wake_;
    int rearm_fd_ = -1;
    int stop_fd_ = -1;
    std::atomic<bool> readable_{false};
    std::thread thread_;
};

}  // namespace platform::host::sdl
