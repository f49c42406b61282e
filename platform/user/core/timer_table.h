// Timers of the task, counted off the host's clock. A timer does not queue a
// message each time it elapses: it is due or not, and the loop makes one WM_TIMER
// from a due timer only when nothing else waits, so missed ticks coalesce into
// one. After a tick is taken the timer is next due one period after its last due
// time (past periods skipped), so its phase stays that of SetTimer.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/user.h"
#include "platform/user/core/message_queue.h"

namespace platform::user {

struct Timer {
    HWND hwnd = 0;
    UINT id = 0;
    UINT period = 0;
    TIMERPROC callback = nullptr;
    uint64_t due = 0;
};

class TimerTable {
public:
    // The table's size, like the old platform's.
    static constexpr size_t kLimit = 32;

    // Starts or restarts a timer; returns its identifier (a new one for hwnd 0,
    // which needs a callback), 0 when the table is full.
    UINT set(HWND hwnd, UINT id, UINT period, TIMERPROC callback, uint64_t now);
    bool kill(HWND hwnd, UINT id);
    void kill_all(HWND hwnd);
    // The earliest due timer that the filter lets through, as a WM_TIMER whose
    // lParam is the callback (0 for none).
    bool take_due(MSG& out, const MessageFilter& f, bool remove, uint64_t now);
    // The clock time at which the next timer is due; UINT64_MAX when none runs.
    uint64_t next_due() const;
    size_t size() const { return timers_.size(); }
    const std::vector<Timer>& all() const { return timers_; }

private:
    Timer* find(HWND hwnd, UINT id);
    UINT free_task_id() const;

    std::vector<Timer> timers_;
};

}  // namespace platform::user
