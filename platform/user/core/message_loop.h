// The task's message loop: GetMessage, PeekMessage and WaitMessage. Each look for
// work takes the host's pending events, runs the wake handlers, then chooses in
// the old platform's order: characters made by TranslateMessage, posted
// messages, input, the quit message, WM_PAINT, and WM_TIMER only when nothing
// else waits. Before it blocks, the loop draws the non-client areas and presents
// what was painted; it then waits on the host until an event arrives or the next
// timer (or caret blink) is due. It never polls.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/user.h"
#include "platform/user/core/hook_list.h"
#include "platform/user/core/message_queue.h"

namespace platform::user {

class MessageLoop {
public:
    // False when the message is WM_QUIT (or there is no host to wait on).
    bool get(MSG& out, const MessageFilter& f);
    bool peek(MSG& out, const MessageFilter& f, bool remove);
    void wait_message();

    HookList<std::function<void()>>& wake_handlers() { return wake_handlers_; }

    DWORD message_time() const { return message_time_; }
    // The clock time the loop will wait until when nothing happens before;
    // UINT64_MAX for none.
    uint64_t next_deadline(const MessageFilter& f) const;
    // Anything ready to be taken now (posted, input, paint, a due timer).
    bool has_work(const MessageFilter& f) const;
    void idle();

private:
    bool look(MSG& out, const MessageFilter& f, bool remove);
    bool block(const MessageFilter& f);

    HookList<std::function<void()>> wake_handlers_;
    DWORD message_time_ = 0;
};

}  // namespace platform::user
