/*
 * Two eventfds steer the watching thread: one ends its pause after a wake, the other ends the
 * thread. The loop should take the flag, read the bus and then re-arm.
 */
#include "platform/hosts/sdl/bus_watch.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace platform::host::sdl {

namespace {

void signal_fd(int fd) {
    uint64_t one = 1;
    [[maybe_unused]] ssize_t n = write(fd, &one, sizeof one);
}

void drain_fd(int fd) {
    uint64_t count;
    [[maybe_unused]] ssize_t n = read(fd, &count, sizeof count);
}

}  // namespace

BusWatch::BusWatch(int bus_fd, std::function<void()> wake) : bus_fd_(bus_fd), wake_(std::move(wake)) {
    rearm_fd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    stop_fd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    // Without both eventfds no thread starts, and wake is never called.
    if (rearm_fd_ >= 0 && stop_fd_ >= 0) thread_ = std::thread([this] { run(); });
}

BusWatch::~BusWatch() {
    if (thread_.joinable()) {
        signal_fd(stop_fd_);
        // The thread polls both descriptors, so it must end before they are closed.
        thread_.join();
    }
    if (rearm_fd_ >= 0) close(rearm_fd_);
    if (stop_fd_ >= 0) close(stop_fd_);
}

bool BusWatch::take_readable() { return readable_.exchange(false); }

void BusWatch::rearm() { signal_fd(rearm_fd_); }

void BusWatch::run() {
    for (;;) {
        pollfd bus[2] = {{bus_fd_, POLLIN, 0}, {stop_fd_, POLLIN, 0}};
        if (poll(bus, 2, -1) < 0) continue;
        if (bus[1].revents) return;
        // Set before the wake, so that the woken loop finds it.
        readable_ = true;
        wake_();
        pollfd armed[2] = {{rearm_fd_, POLLIN, 0}, {stop_fd_, POLLIN, 0}};
        while (poll(armed, 2, -1) < 0) {}
        if (armed[1].revents) return;
        // Resets the counter, or the next pause would end at once.
        drain_fd(rearm_fd_);
    }
}

}  // namespace platform::host::sdl
