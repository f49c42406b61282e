#include "platform/user/core/message_loop.h"

#include <algorithm>
#include <vector>

#include "platform/user/core/window_manager.h"

namespace platform::user {

int MessageLoop::add_wake_handler(std::function<void()> handler) {
    int handle = next_handler_++;
    wake_handlers_[handle] = std::move(handler);
    return handle;
}

void MessageLoop::remove_wake_handler(int handle) { wake_handlers_.erase(handle); }

void MessageLoop::run_wake_handlers() {
    // A handler may remove itself (or another) while it runs.
    std::vector<int> handles;
    // Handlers are run from a list of handles, so one added during the run waits for the next run.
    for (const auto& [h, fn] : wake_handlers_) handles.push_back(h);
    for (int h : handles) {
        auto it = wake_handlers_.find(h);
        if (it == wake_handlers_.end()) continue;
        // The copy keeps the function alive if the handler removes itself while running.
        auto fn = it->second;
        fn();
    }
}

bool MessageLoop::look(MSG& out, const MessageFilter& f, bool remove) {
    WindowManager& wm = window_manager();
    // The pump may take a wake from the host's queue: the handlers run after
    // it, or that wake would wait for the next event or timer.
    wm.input().pump();
    run_wake_handlers();
    wm.caret().blink_if_due(wm.now());
    bool found = false;
    InputMessage input;
    if (wm.queue().take_translated(out, f, remove) || wm.queue().take_posted(out, f, remove)) {
        found = true;
    } else if (wm.queue().take_input(input, f, remove)) {
        if (remove) wm.input().retrieved(input);
        out = input.msg;
        found = true;
    } else if (wm.queue().take_quit(out, f, remove)) {
        out.time = static_cast<DWORD>(wm.now());
        found = true;
    } else if (wm.paint_manager().find_paint(f, out) || wm.timers().take_due(out, f, remove, wm.now())) {
        out.time = static_cast<DWORD>(wm.now());
        out.pt = wm.input().cursor_pos();
        found = true;
    }
    if (found && remove) message_time_ = out.time;
    return found;
}

bool MessageLoop::has_work(const MessageFilter& f) const {
    WindowManager& wm = window_manager();
    MSG m;
    InputMessage in;
    return wm.queue().take_translated(m, f, false) || wm.queue().take_posted(m, f, false) ||
           wm.queue().take_input(in, f, false) || wm.queue().take_quit(m, f, false) ||
           wm.paint_manager().find_paint(f, m) || wm.timers().take_due(m, f, false, wm.now());
}

uint64_t MessageLoop::next_deadline(const MessageFilter& f) const {
    WindowManager& wm = window_manager();
    uint64_t next = wm.caret().next_blink();
    // A timer that the filter excludes could not be delivered, so it does not shorten the wait.
    for (const Timer& t : wm.timers().all())
        if (f.matches(t.hwnd, WM_TIMER)) next = std::min(next, t.due);
    return next;
}

void MessageLoop::idle() {
    WindowManager& wm = window_manager();
    wm.paint_manager().draw_frames();
    wm.paint_manager().present_dirty();
}

// Waits for one host event (or the next deadline) and takes it; false when there
// is no host to wait on.
bool MessageLoop::block(const MessageFilter& f) {
    host::Events* events = host::current().events;
    if (!events) return false;
    // Painted output has to be presented before the wait, or it would stay unseen until the next
    // event.
    idle();
    host::Event e;
    if (events->wait(e, next_deadline(f))) window_manager().input().handle(e);
    return true;
}

bool MessageLoop::get(MSG& out, const MessageFilter& f) {
    while (!look(out, f, true)) {
        // With no host nothing could ever arrive, so a quit message is made up to end the caller's
        // loop.
        if (!block(f)) {
            out = MSG{};
            out.message = WM_QUIT;
            return false;
        }
    }
    return out.message != WM_QUIT;
}

bool MessageLoop::peek(MSG& out, const MessageFilter& f, bool remove) {
    if (look(out, f, remove)) return true;
    idle();
    return false;
}

// Returns at once if a message is ready, and leaves it queued.
void MessageLoop::wait_message() {
    MessageFilter any;
    MSG m;
    if (look(m, any, false)) return;
    block(any);
}

// The wake handlers belong to services that outlive a reset (the media services,
// the shared classes), so they stay.
void MessageLoop::reset() { message_time_ = 0; }

}  // namespace platform::user
