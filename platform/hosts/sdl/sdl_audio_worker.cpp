/*
 * Runs one thread that sleeps in poll() until notify() writes to the eventfd or the earliest
 * deadline returned by a client comes, then settles the attached clients in turn. The client list,
 * the sync counters and stopping_ are shared under mutex_, which is free while clients settle.
 */
#include "platform/hosts/sdl/sdl_audio_worker.h"

#include <SDL.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>

namespace platform::host::sdl {

SdlAudioWorker::SdlAudioWorker(std::function<void()> changed) : changed_(std::move(changed)) {
    fd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    thread_ = std::thread([this] { run(); });
}

SdlAudioWorker::~SdlAudioWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    notify();
    thread_.join();
    if (fd_ >= 0) close(fd_);
}

void SdlAudioWorker::attach(Client& client) {
    std::lock_guard lock(mutex_);
    clients_.push_back(&client);
}

void SdlAudioWorker::detach(Client& client) {
    {
        std::lock_guard lock(mutex_);
        clients_.erase(std::remove(clients_.begin(), clients_.end(), &client), clients_.end());
    }
    // A pass under way works on its own copy of the list and may still settle this client, so wait
    // for a later one to end.
    sync();
}

void SdlAudioWorker::notify() {
    uint64_t one = 1;
    [[maybe_unused]] ssize_t n = write(fd_, &one, sizeof one);
}

void SdlAudioWorker::sync() {
    std::unique_lock lock(mutex_);
    const uint64_t ticket = ++sync_asked_;
    notify();
    passed_.wait(lock, [&] { return sync_served_ >= ticket || stopping_; });
}

void SdlAudioWorker::run() {
    constexpr Clock::time_point kNever = Clock::time_point::max();
    Clock::time_point next = kNever;
    for (;;) {
        int timeout = -1;
        if (next != kNever) {
            // Rounded up: 0.4 ms left waits 1 ms, where 0 would spin until the deadline. An
            // overdue deadline clamps to 0.
            auto left = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now()).count();
            timeout = static_cast<int>(std::clamp<int64_t>(left, 0, 60000));
        }
        pollfd watched{fd_, POLLIN, 0};
        if (poll(&watched, 1, timeout) > 0) {
            uint64_t count;
            // Resets the counter, merging several notifies into one pass; left unread, it would
            // make every poll() return at once.
            [[maybe_unused]] ssize_t n = read(fd_, &count, sizeof count);
        }
        std::vector<Client*> clients;
        uint64_t serving;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            clients = clients_;
            // Taken before settling: ticket 6, drawn while this pass serves 5, waits for the next
            // pass.
            serving = sync_asked_;
        }
        next = kNever;
        for (Client* client : clients)
            if (auto when = client->settle()) next = std::min(next, *when);
        {
            std::lock_guard lock(mutex_);
            sync_served_ = serving;
        }
        passed_.notify_all();
    }
    passed_.notify_all();
    // SDL keeps an error text for every thread that called it; this one is not SDL's own.
    SDL_TLSCleanup();
}

}  // namespace platform::host::sdl
