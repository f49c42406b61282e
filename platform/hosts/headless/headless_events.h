// The headless host's input: a queue of events injected by the test harness, and
// a wait() that never blocks the process. When no event is queued, wait() runs
// the next scripted responder (an action that reads the screen and injects input,
// standing in for the person in front of a modal box); failing that, it lets the
// virtual clock run while a time budget remains, and returns at the deadline so
// the loop fires its due timers. A loop that would wait for ever, with no event,
// no responder and no budget, gets a Hang exception, so a test fails instead of
// hanging. It does not interpret events: the window manager does.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>

#include "platform/hosts/headless/virtual_clock.h"
#include "platform/host/host.h"

namespace platform::host::headless {

// Thrown by wait() when the loop would wait for ever. what() describes the
// top-most window and what it shows.
class Hang : public std::runtime_error {
public:
    explicit Hang(const std::string& what) : std::runtime_error(what) {}
};

class HeadlessEvents : public Events {
public:
    explicit HeadlessEvents(VirtualClock& clock) : clock_(clock) {}

    bool poll(Event& out) override;
    bool wait(Event& out, uint64_t deadline_ms) override;
    void wake() override;

    // Queues an event as if the desktop had delivered it.
    void inject(const Event& event);
    bool has_events() const;

    // Queues an action for the next time a loop waits with nothing queued.
    // Actions run in order, on the loop's thread, until one of them queues an event.
    void respond(std::function<void()> action);
    size_t responders_left() const { return responders_.size(); }
    void clear_responders() { responders_.clear(); }

    // Lets `ms` of virtual time pass in the coming waits before the next
    // responder runs (a responder's "wait a moment, then press OK").
    void hold_for(uint64_t ms) { hold_until_ = clock_.now_ms() + ms; }

    // Waits may move the clock up to `end_ms` when nothing else is to be done;
    // at or before now there is no budget (the default).
    void set_budget_end(uint64_t end_ms) { budget_end_ = end_ms; }
    uint64_t budget_end() const { return budget_end_; }

    // Gives the text of a Hang: what the person would see on the screen.
    void set_describer(std::function<std::string()> describe) { describe_ = std::move(describe); }

    // How many times wait() was called, and how many of those ran a responder.
    int waits() const { return waits_; }

private:
    bool pop(Event& out);
    // Moves the clock towards `limit` but not past the deadline; false when the
    // clock is already at the limit.
    bool run_clock_until(uint64_t limit, uint64_t deadline_ms);

    VirtualClock& clock_;
    mutable std::mutex mutex_;  // the queue only: wake() comes from any thread
    std::deque<Event> queue_;
    std::deque<std::function<void()>> responders_;
    uint64_t hold_until_ = 0;
    uint64_t budget_end_ = 0;
    std::function<std::string()> describe_;
    int waits_ = 0;
};

}  // namespace platform::host::headless
