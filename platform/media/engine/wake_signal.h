// The lock-free way from the audio thread to the message loop: the audio thread
// writes to an eventfd (a non-blocking system call, no lock), and a small thread
// waiting on it calls the host's wake, which may lock.
//
// It carries no data: the loop's wake handler looks at the streams' own flags.
#pragma once

#include <functional>
#include <thread>

namespace platform::media {

class WakeSignal {
public:
    explicit WakeSignal(std::function<void()> wake);
    ~WakeSignal();
    WakeSignal(const WakeSignal&) = delete;
    WakeSignal& operator=(const WakeSignal&) = delete;

    // Any thread, including the audio thread.
    void raise();

private:
    void run();

    std::function<void()> wake_;
    int fd_ = -1;
    int stop_fd_ = -1;
    std::thread thread_;
};

}  // namespace platform::media
