#include "platform/hosts/headless/headless_events.h"

#include <algorithm>

namespace platform::host::headless {

bool HeadlessEvents::pop(Event& out) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (queue_.empty()) return false;
    out = std::move(queue_.front());
    queue_.pop_front();
    return true;
}

bool HeadlessEvents::poll(Event& out) { return pop(out); }

void HeadlessEvents::inject(const Event& event) {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(event);
}

bool HeadlessEvents::has_events() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return !queue_.empty();
}

void HeadlessEvents::wake() {
    Event event;
    event.type = EventType::Wake;
    inject(event);
}

void HeadlessEvents::respond(std::function<void()> action) { responders_.push_back(std::move(action)); }

bool HeadlessEvents::run_clock_until(uint64_t limit, uint64_t deadline_ms) {
    if (clock_.now_ms() >= limit) return false;
    clock_.advance_to(std::min(limit, deadline_ms));
    return true;
}

bool HeadlessEvents::wait(Event& out, uint64_t deadline_ms) {
    ++waits_;
    for (;;) {
        if (pop(out)) return true;
        if (clock_.now_ms() >= deadline_ms) return false;
        // A held interval comes first: a responder asked for it before the next one.
        if (run_clock_until(hold_until_, deadline_ms)) return false;
        if (!responders_.empty()) {
            std::function<void()> action = std::move(responders_.front());
            responders_.pop_front();
            action();
            continue;
        }
        // Returning at the end of the budget, deadline or not, lets the loop look
        // again; the next wait then finds no budget and reports the hang.
        if (run_clock_until(budget_end_, deadline_ms)) return false;
        std::string what = "the message loop would wait for ever";
        if (deadline_ms != UINT64_MAX) what += " (next timer at " + std::to_string(deadline_ms) + " ms)";
        what += " at " + std::to_string(clock_.now_ms()) + " ms with nothing scripted";
        if (describe_) what += "; on screen: " + describe_();
        throw Hang(what);
    }
}

}  // namespace platform::host::headless
