// Host events become the task's input: mouse messages to the window under the
// pointer (or to the capture), keys to the focus, typed text to TranslateMessage,
// and the desktop's requests (close, activation, end of session, exposure) to
// their messages. A disabled window, or any window under a disabled top-level
// window (the owner of a modal dialog), gets no input; a click on a disabled
// top-level window beeps. Dropped files and the media keys go to the handlers
// hooked in for them (the shell API's drop table and media session) rather than
// to a window.
#pragma once

#include <string>

#include "platform/host/host.h"
#include "platform/user.h"
#include "platform/user/core/hook_list.h"
#include "platform/user/core/key_state.h"
#include "platform/user/core/loop_hooks.h"
#include "platform/user/core/message_queue.h"
#include "platform/user/core/window.h"

namespace platform::user {

class InputRouter {
public:
    // Takes every event the host has without waiting; true if there were any.
    bool pump();
    void handle(const host::Event& e);

    // The loop took an input message from the queue.
    void retrieved(const InputMessage& input);
    BOOL translate(const MSG& msg);

    const KeyState& keys() const { return keys_; }
    // Alt went down, and no other key or mouse button since, among the messages
    // taken from the queue: its release selects the menu bar. Whoever handled
    // the keys in between (a combo box's Alt+Down) does not matter.
    bool alt_alone() const { return alt_alone_; }
    const KeyState& async_keys() const { return async_; }
    POINT cursor_pos() const { return cursor_; }

    HookList<DropHandler>& drop_handlers() { return drop_handlers_; }
    HookList<MediaKeyHandler>& media_key_handlers() { return media_key_handlers_; }

private:
    Window* top_for(host::NativeWindow native) const;
    void mouse(const host::Event& e);
    void key(const host::Event& e);
    void text(const host::Event& e);
    void close_request(const host::Event& e);
    void end_session();
    void queue(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, int modifiers, std::string chars = {});
    WPARAM mouse_keys(int modifiers) const;

    HookList<DropHandler> drop_handlers_;
    HookList<MediaKeyHandler> media_key_handlers_;
    KeyState keys_;
    KeyState async_;
    POINT cursor_{0, 0};
    // The host window that the host last said has its keyboard focus, 0 when it
    // went to none of them. Hosts may report one window's gain before another's
    // loss, so the task is deactivated only when no window holds it at the end.
    host::NativeWindow host_focus_ = 0;
    bool focus_lost_ = false;
    // The key-down last taken from the queue, with the characters it typed.
    bool alt_alone_ = false;
    MSG last_key_{};
    std::string last_chars_;
};

}  // namespace platform::user
