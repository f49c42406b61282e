// The window manager of the task: one object owning the tables and services of
// platform/user (classes, windows, the queue, timers, painting, focus, input,
// cursors, the caret), reached through window_manager(). The retro API in
// platform/user.h forwards into these parts.
//
// For the rest of the platform: controls and dialogs find a window's record with
// find_window() and keep their C++ state in Window::data; the test harness and the
// hosts' start-up find a window's host window and frame here. The manager is the
// core's state in the task (core_state.h), reached through window_manager().
#pragma once

#include "platform/host/host.h"
#include "platform/user/core/caret.h"
#include "platform/user/core/class_table.h"
#include "platform/user/core/cursor_table.h"
#include "platform/user/core/default_window_proc.h"
#include "platform/user/core/dispatcher.h"
#include "platform/user/core/focus.h"
#include "platform/user/core/geometry.h"
#include "platform/user/core/input_router.h"
#include "platform/user/core/message_loop.h"
#include "platform/user/core/message_queue.h"
#include "platform/user/core/paint_manager.h"
#include "platform/user/core/timer_table.h"
#include "platform/user/core/window.h"
#include "platform/user/core/window_lifecycle.h"
#include "platform/user/core/window_state.h"
#include "platform/user/core/window_hooks.h"
#include "platform/user/core/window_table.h"
#include "platform/user/core/window_words.h"

namespace platform::user {

class AccessibleBridge;

class WindowManager {
public:
    WindowManager();
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    ClassTable& classes() { return classes_; }
    WindowTable& windows() { return windows_; }
    const Geometry& geometry() const { return geometry_; }
    MessageQueue& queue() { return queue_; }
    TimerTable& timers() { return timers_; }
    PaintManager& paint_manager() { return paint_manager_; }
    Focus& focus() { return focus_; }
    InputRouter& input() { return input_; }
    MessageLoop& loop() { return loop_; }
    Dispatcher& dispatcher() { return dispatcher_; }
    WindowLifecycle& lifecycle() { return lifecycle_; }
    WindowState& state() { return state_; }
    DefaultWindowProc& default_proc() { return default_proc_; }
    WindowWords& words() { return words_; }
    CursorTable& cursors() { return cursors_; }
    Caret& caret() { return caret_; }
    WindowHooks& hooks() { return hooks_; }
    AccessibleBridge& accessible() { return *accessible_; }

    // The host's clock; 0 when no host is installed.
    uint64_t now() const;
    LRESULT send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        return dispatcher_.send(hwnd, message, wParam, lParam);
    }

    // Takes every window off the host's screen, as another host is installed: the
    // windows stay, with no host window.
    void leave_host();
    // Forgets every window, with no messages sent, as the task ends.
    void forget_windows();

private:
    ClassTable classes_;
    WindowTable windows_;
    Geometry geometry_{windows_};
    MessageQueue queue_;
    TimerTable timers_;
    PaintManager paint_manager_;
    Focus focus_;
    InputRouter input_;
    MessageLoop loop_;
    Dispatcher dispatcher_;
    WindowLifecycle lifecycle_;
    WindowState state_;
    DefaultWindowProc default_proc_;
    WindowWords words_;
    CursorTable cursors_;
    Caret caret_;
    WindowHooks hooks_;
    std::unique_ptr<AccessibleBridge> accessible_;  // last: it leaves the host before the rest goes
};

// The task's window manager (core_state.h).
WindowManager& window_manager();

// ---- For the rest of the platform ----
Window* find_window(HWND hwnd);
// The C++ state of hwnd if it is a T; nullptr for no window or state of another kind.
template <class T>
T* find_data(HWND hwnd) {
    Window* w = find_window(hwnd);
    return w ? dynamic_cast<T*>(w->data.get()) : nullptr;
}
// A class of the platform itself (a standard control, the custom-control
// library's classes): every instance finds it.
BOOL register_system_class(const WNDCLASS& wc);
// The host window that shows hwnd (its top-level window's), 0 when none.
host::NativeWindow native_window(HWND hwnd);
// hwnd's client point in its host window's content coordinates; false when
// hwnd has no host window.
bool client_to_content(HWND hwnd, POINT client, host::NativeWindow& native, POINT& content);
// The frame the core draws hwnd's top-level window into; null when none.
const host::Image* window_frame(HWND hwnd);
// The window whose host window this is, 0 when none.
HWND window_for_native(host::NativeWindow native);

}  // namespace platform::user
