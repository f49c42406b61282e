/*
 * Answers the platform's questions about windows by going from a handle to its record, then to the
 * top-level window that holds the frame and the host window. It also cuts the windows loose from
 * the host, either keeping their records or dropping them all.
 */
#include "platform/user/core/window_manager.h"

#include "platform/kernel/host_in_use.h"
#include "platform/user/core/accessible_bridge.h"

namespace platform::user {

WindowManager::WindowManager() : accessible_(std::make_unique<AccessibleBridge>()) {}

// Defined here because the header only declares AccessibleBridge, and deleting it needs the full
// type.
WindowManager::~WindowManager() = default;

uint64_t WindowManager::now() const {
    host::Clock* clock = kernel::host().clock;
    return clock ? clock->now_ms() : 0;
}

// Call it while the host that made the windows is still installed, as the display is taken from
// there. The handles are cleared even without a display, so none is left over for the next host.
void WindowManager::leave_host() {
    host::Display* display = kernel::host().display;
    for (const auto& [hwnd, w] : windows_.all_windows()) {
        if (!w->top || !w->top->native) continue;
        if (display) display->destroy_window(w->top->native);
        w->top->native = 0;
    }
}

// The host windows go first: reset() drops the records that hold their handles.
void WindowManager::forget_windows() {
    leave_host();
    windows_.reset();
}

Window* find_window(HWND hwnd) { return window_manager().windows().find(hwnd); }

BOOL register_system_class(const WNDCLASS& wc) { return window_manager().classes().add(wc, true); }

host::NativeWindow native_window(HWND hwnd) {
    Window* top = window_manager().windows().top_level_of(hwnd);
    return top && top->top ? top->top->native : 0;
}

// native is written even when the result is false; content is not. With the client area at (4, 23)
// in the frame, client point (10, 5) becomes (14, 28).
bool client_to_content(HWND hwnd, POINT client, host::NativeWindow& native, POINT& content) {
    WindowManager& wm = window_manager();
    Window* w = wm.windows().find(hwnd);
    native = native_window(hwnd);
    if (!w || !native) return false;
    POINT o = wm.geometry().client_origin_in_frame(*w);
    content = {o.x + client.x, o.y + client.y};
    return true;
}

const host::Image* window_frame(HWND hwnd) {
    Window* top = window_manager().windows().top_level_of(hwnd);
    return top && top->top ? &top->top->frame : nullptr;
}

// Zero is turned away first, since it is also what windows without a host window carry and would
// match one of them.
HWND window_for_native(host::NativeWindow native) {
    if (!native) return 0;
    WindowManager& wm = window_manager();
    for (HWND h : wm.windows().top_levels()) {
        Window* w = wm.windows().find(h);
        if (w && w->top && w->top->native == native) return h;
    }
    return 0;
}

}  // namespace platform::user
