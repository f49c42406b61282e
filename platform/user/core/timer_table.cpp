/*
 * Keeps the timers in a plain vector, found by window and identifier together. Nothing ticks by
 * itself: the caller passes in the current time, set computes when a timer is due, and take_due
 * compares and moves that time on.
 */
#include "platform/user/core/timer_table.h"

#include <algorithm>

namespace platform::user {

Timer* TimerTable::find(HWND hwnd, UINT id) {
    auto it =
        std::find_if(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    return it == timers_.end() ? nullptr : &*it;
}

UINT TimerTable::free_task_id() const {
    for (UINT id = 1;; ++id)
        if (std::none_of(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.hwnd == 0 && t.id == id; }))
            return id;
}

UINT TimerTable::set(HWND hwnd, UINT id, UINT period, TIMERPROC callback, uint64_t now) {
    if (!hwnd && !callback) return 0;
    // A zero period would make the timer due at every look; the old platform's
    // clock could not tick faster than its own resolution either.
    uint64_t step = std::max<UINT>(period, 1);
    if (hwnd) {
        // A restart is handled before the size check, so it works even when the table is full.
        if (Timer* t = find(hwnd, id)) {
            *t = Timer{hwnd, id, period, callback, now + step};
            // Zero would read as failure, so a timer with identifier 0 reports 1 but is still
            // stored, and killed, under 0.
            return id ? id : 1;
        }
    } else {
        // Without a window the given identifier is ignored and the lowest unused one from 1 up is
        // taken.
        id = free_task_id();
    }
    if (timers_.size() >= kLimit) return 0;
    timers_.push_back(Timer{hwnd, id, period, callback, now + step});
    return id ? id : 1;
}

bool TimerTable::kill(HWND hwnd, UINT id) {
    auto before = timers_.size();
    std::erase_if(timers_, [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    return timers_.size() != before;
}

void TimerTable::kill_all(HWND hwnd) {
    std::erase_if(timers_, [&](const Timer& t) { return t.hwnd == hwnd; });
}

bool TimerTable::take_due(MSG& out, const MessageFilter& f, bool remove, uint64_t now) {
    Timer* best = nullptr;
    for (Timer& t : timers_)
        if (t.due <= now && f.matches(t.hwnd, WM_TIMER) && (!best || t.due < best->due)) best = &t;
    if (!best) return false;
    out = MSG{};
    out.hwnd = best->hwnd;
    out.message = WM_TIMER;
    out.wParam = static_cast<WPARAM>(best->id);
    out.lParam = reinterpret_cast<LPARAM>(best->callback);
    // Without remove the due time stays, so the next look finds the same timer.
    if (remove) {
        uint64_t step = std::max<UINT>(best->period, 1);
        // Jumps to the first tick after now: due at 100 with period 30 and now 175, the step is
        // (75 / 30 + 1) * 30 = 90, giving 190.
        best->due += ((now - best->due) / step + 1) * step;
    }
    return true;
}

uint64_t TimerTable::next_due() const {
    uint64_t next = UINT64_MAX;
    for (const Timer& t : timers_) next = std::min(next, t.due);
    return next;
}

}  // namespace platform::user
