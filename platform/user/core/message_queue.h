// The task's message queue: posted messages, input messages made from host
// events, characters made by TranslateMessage, and the quit flag. It only stores
// and selects; the order in which the loop looks at the kinds (posted, input,
// paint, timers) is the loop's.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/user.h"

namespace platform::user {

struct MessageFilter {
    HWND hwnd = 0;  // 0: any window, and messages for the task
    UINT min = 0;   // min = max = 0: any message
    UINT max = 0;
    bool matches(HWND h, UINT message) const {
        if (hwnd && h != hwnd) return false;
        if (min == 0 && max == 0) return true;
        return message >= min && message <= max;
    }
    bool matches(const MSG& m) const { return matches(m.hwnd, m.message); }
};

// An input message with what came with it from the host: the ANSI characters that
// the key typed (given to TranslateMessage) and the modifier keys held.
struct InputMessage {
    MSG msg{};
    std::string chars;
    int modifiers = 0;
};

class MessageQueue {
public:
    void post(const MSG& msg) { posted_.push_back(msg); }
    bool take_posted(MSG& out, const MessageFilter& f, bool remove) { return take(posted_, out, f, remove); }
    void push_translated(const MSG& msg) { translated_.push_back(msg); }
    bool take_translated(MSG& out, const MessageFilter& f, bool remove) { return take(translated_, out, f, remove); }

    // A mouse move replaces a move to the same window still waiting at the end of
    // the queue: a window wants to know where the mouse is, not every step.
    void push_input(InputMessage input);
    bool take_input(InputMessage& out, const MessageFilter& f, bool remove);
    // The newest queued key-down, to which the host's following Text event belongs.
    InputMessage* last_key_down();

    void post_quit(int code) { quit_ = code; }
    bool take_quit(MSG& out, const MessageFilter& f, bool remove);

    bool has_posted() const { return !posted_.empty() || !translated_.empty(); }
    bool has_input() const { return !input_.empty(); }
    // Drops everything queued for a window that is being destroyed.
    void forget(HWND hwnd);

private:
    static bool take(std::deque<MSG>& q, MSG& out, const MessageFilter& f, bool remove);

    std::deque<MSG> translated_;
    std::deque<MSG> posted_;
    std::deque<InputMessage> input_;
    std::optional<int> quit_;
};

}  // namespace platform::user
