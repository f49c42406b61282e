/*
 * Passes a raise() on to the wake callback through an eventfd and a thread that sleeps in poll. A
 * second eventfd ends that thread, and the destructor joins it before closing either descriptor.
 */
#include "platform/media/engine/wake_signal.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace platform::media {

WakeSignal::WakeSignal(std::function<void()> wake) : wake_(std::move(wake)) {
    fd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    stop_fd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (fd_ >= 0 && stop_fd_ >= 0) thread_ = std::thread([this] { run(); });
}

WakeSignal::~WakeSignal() {
    if (thread_.joinable()) {
        uint64_t one = 1;
        [[maybe_unused]] ssize_t n = write(stop_fd_, &one, sizeof one);
        thread_.join();
    }
    if (fd_ >= 0) close(fd_);
    if (stop_fd_ >= 0) close(stop_fd_);
}

void WakeSignal::raise() {
    uint64_t one = 1;
    [[maybe_unused]] ssize_t n = write(fd_, &one, sizeof one);
}

void WakeSignal::run() {
    pollfd fds[2] = {{fd_, POLLIN, 0}, {stop_fd_, POLLIN, 0}};
    for (;;) {
        if (poll(fds, 2, -1) < 0) continue;
        if (fds[1].revents & POLLIN) return;
        uint64_t count;
        // The read returns the sum of the raises and resets it to zero, so three raises before it
        // give one wake call.
        if (read(fd_, &count, sizeof count) == sizeof count && wake_) wake_();
    }
}

}  // namespace platform::media
