// Keyboard focus, the active top-level window and mouse capture, with their
// messages: WM_KILLFOCUS to the old focus before WM_SETFOCUS to the new,
// WM_ACTIVATEAPP when the task as a whole gains or loses the desktop's focus, and
// WM_ACTIVATE to the window losing and then the one gaining activation. Each
// top-level window remembers its last focused descendant, and DefWindowProc gives
// the focus back to it on reactivation. The desktop's keyboard focus is kept on
// the active window's host window, asked for again whenever it may have moved.
// Controls note when they gain the focus; the dialogs, outside core, listen so
// that a dialog's default push button follows it.
#pragma once

#include <functional>

#include "platform/user.h"
#include "platform/user/core/window.h"

namespace platform::user {

class Focus {
public:
    // Returns the previous focus; 0 (and no change) for a window that is gone.
    HWND set_focus(HWND hwnd);
    HWND focus() const { return focus_; }

    // Activates a top-level window (a child names its top-level window); returns
    // the previously active one.
    HWND set_active(HWND hwnd, bool by_click = false);
    HWND active() const { return active_; }
    // Asks the host to put its keyboard focus back on the active window's host
    // window: a host window shown, hidden or destroyed may have taken it away.
    void keep_host_focus() const;
    // The desktop gave one of the task's host windows its focus, or took it away.
    void app_gained(HWND top_level);
    void app_lost();
    // Where the focus goes back to when `top_level` is activated.
    HWND focus_to_restore(const Window& top_level) const;

    HWND set_capture(HWND hwnd);
    void release_capture() { capture_ = 0; }
    HWND capture() const { return capture_; }
    void set_non_client_capture(HWND hwnd) { nc_capture_ = hwnd; }
    HWND non_client_capture() const { return nc_capture_; }

    // A window is going away (or hidden, or disabled): focus, capture and
    // activation leave it and its descendants first.
    void leave(Window& window);

    void set_control_focus_listener(std::function<void(HWND)> listener) { listener_ = std::move(listener); }
    void note_control_focus(HWND control) const {
        if (listener_) listener_(control);
    }

private:
    HWND next_to_activate(HWND leaving) const;
    void send_activate_app(bool active);

    HWND focus_ = 0;
    HWND active_ = 0;
    HWND capture_ = 0;
    HWND nc_capture_ = 0;
    bool app_active_ = false;
    std::function<void(HWND)> listener_;
};

// A control gained the focus (by the mouse or otherwise). Push buttons, edits and
// lists call it on WM_SETFOCUS.
void note_dialog_focus(HWND control);

}  // namespace platform::user
