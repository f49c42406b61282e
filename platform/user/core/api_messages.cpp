// The message API of platform/user.h: sending, posting, the loop, key state and
// timers, forwarded into the window manager.
#include "platform/user.h"
#include "platform/user/core/loop_hooks.h"
#include "platform/user/core/window_manager.h"

using platform::user::MessageFilter;
using platform::user::window_manager;

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return window_manager().send(hwnd, message, wParam, lParam);
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto& wm = window_manager();
    // A nonzero handle must name a live window. Zero passes and queues a message that belongs to
    // no window.
    if (hwnd && !wm.windows().find(hwnd)) return FALSE;
    // Time and cursor position are stamped now, so the receiver sees them as they were at posting,
    // not at retrieval.
    wm.queue().post(MSG{hwnd, message, wParam, lParam, static_cast<DWORD>(wm.now()), wm.input().cursor_pos()});
    return TRUE;
}

void PostQuitMessage(int exitCode) { window_manager().queue().post_quit(exitCode); }

BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
    MSG m;
    // Fetching into a local lets a caller pass a null msg and still learn the result.
    BOOL got = window_manager().loop().get(m, MessageFilter{hwnd, filterMin, filterMax});
    if (msg) *msg = m;
    return got;
}

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
    MSG m;
    // Without PM_REMOVE the message stays queued and the next call can find it again. Other flag
    // bits are ignored.
    bool found =
        window_manager().loop().peek(m, MessageFilter{hwnd, filterMin, filterMax}, (removeFlags & PM_REMOVE) != 0);
    // The caller's structure is left untouched when nothing matches.
    if (found && msg) *msg = m;
    return found;
}

BOOL TranslateMessage(const MSG* msg) { return msg ? window_manager().input().translate(*msg) : FALSE; }
LRESULT DispatchMessage(const MSG* msg) { return msg ? window_manager().dispatcher().dispatch(*msg) : 0; }

// Sends between tasks are what this answers; the one task here never receives one.
BOOL InSendMessage() { return FALSE; }

DWORD GetMessageTime() { return window_manager().loop().message_time(); }
// The same millisecond clock stamps posted messages and starts timers. The cast keeps the low 32
// bits, so the count wraps after about 49.7 days; subtract tick values as unsigned numbers rather
// than comparing them.
DWORD GetTickCount() { return static_cast<DWORD>(window_manager().now()); }
DWORD GetCurrentTime() { return GetTickCount(); }

BOOL WaitMessage() {
    window_manager().loop().wait_message();
    return TRUE;
}

int GetKeyState(int virtualKey) { return window_manager().input().keys().value(virtualKey); }
int GetAsyncKeyState(int virtualKey) { return window_manager().input().async_keys().value(virtualKey); }

UINT SetTimer(HWND hwnd, UINT id, UINT elapseMs, TIMERPROC callback) {
    auto& wm = window_manager();
    // A zero handle is allowed and makes a timer without a window; a handle of a window that is
    // gone gets 0, meaning no timer.
    if (hwnd && !wm.windows().find(hwnd)) return 0;
    return wm.timers().set(hwnd, id, elapseMs, callback, wm.now());
}

BOOL KillTimer(HWND hwnd, UINT id) { return window_manager().timers().kill(hwnd, id); }

namespace platform::user {

int add_wake_handler(std::function<void()> handler) {
    return window_manager().loop().wake_handlers().add(std::move(handler));
}
void remove_wake_handler(int handle) { window_manager().loop().wake_handlers().remove(handle); }

int add_drop_handler(DropHandler handler) { return window_manager().input().drop_handlers().add(std::move(handler)); }
void remove_drop_handler(int handle) { window_manager().input().drop_handlers().remove(handle); }

int add_media_key_handler(MediaKeyHandler handler) {
    return window_manager().input().media_key_handlers().add(std::move(handler));
}
void remove_media_key_handler(int handle) { window_manager().input().media_key_handlers().remove(handle); }

}  // namespace platform::user
