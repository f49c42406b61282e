/*
 * Each search starts at the oldest entry, so a filter can pull a message past earlier ones, which
 * keep their order. Without remove, the caller gets a copy and the entry stays.
 */
#include "platform/user/core/message_queue.h"

#include <algorithm>

namespace platform::user {

bool MessageQueue::take(std::deque<MSG>& q, MSG& out, const MessageFilter& f, bool remove) {
    auto it = std::find_if(q.begin(), q.end(), [&](const MSG& m) { return f.matches(m); });
    if (it == q.end()) return false;
    out = *it;
    if (remove) q.erase(it);
    return true;
}

void MessageQueue::push_input(InputMessage input) {
    if (input.msg.message == WM_MOUSEMOVE && !input_.empty() && input_.back().msg.message == WM_MOUSEMOVE &&
        input_.back().msg.hwnd == input.msg.hwnd) {
        // The whole entry is replaced, time and modifiers included. A button message between two
        // moves keeps both, so the path around a click survives.
        input_.back() = std::move(input);
        return;
    }
    input_.push_back(std::move(input));
}

bool MessageQueue::take_input(InputMessage& out, const MessageFilter& f, bool remove) {
    auto it = std::find_if(input_.begin(), input_.end(), [&](const InputMessage& m) { return f.matches(m.msg); });
    if (it == input_.end()) return false;
    out = *it;
    if (remove) input_.erase(it);
    return true;
}

InputMessage* MessageQueue::last_key_down() {
    for (auto it = input_.rbegin(); it != input_.rend(); ++it) {
        UINT m = it->msg.message;
        // The search passes over mouse messages but stops at a key release. The pointer refers
        // into the queue, so use it before the queue changes.
        if (m == WM_KEYDOWN || m == WM_SYSKEYDOWN) return &*it;
        if (m == WM_KEYUP || m == WM_SYSKEYUP) return nullptr;
    }
    return nullptr;
}

bool MessageQueue::take_quit(MSG& out, const MessageFilter& f, bool remove) {
    // The quit message belongs to the task, so a window filter does not hide it.
    if (!quit_ || !MessageFilter{0, f.min, f.max}.matches(0, WM_QUIT)) return false;
    // The message range still applies: 0x0100 to 0x0108 leaves WM_QUIT (0x0012) waiting.
    out = MSG{};
    out.message = WM_QUIT;
    out.wParam = static_cast<WPARAM>(*quit_);
    if (remove) quit_.reset();
    return true;
}

void MessageQueue::forget(HWND hwnd) {
    auto for_window = [hwnd](const MSG& m) { return m.hwnd == hwnd; };
    // Task messages, with window 0, and a pending quit survive a window's destruction.
    std::erase_if(posted_, for_window);
    std::erase_if(translated_, for_window);
    std::erase_if(input_, [hwnd](const InputMessage& m) { return m.msg.hwnd == hwnd; });
}

}  // namespace platform::user
