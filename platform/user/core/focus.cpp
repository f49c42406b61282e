/*
 * Moves focus, activation and capture between windows and sends the messages that go with focus
 * and activation. Focusing a window first activates its top-level window; activation sends
 * WM_ACTIVATE, on which the default procedure sets the focus again, so the two nest. The focus is
 * therefore changed before its messages go out and checked again after them. The desktop's own
 * focus changes enter through app_gained and app_lost.
 */
#include "platform/user/core/focus.h"

#include "platform/kernel/host_in_use.h"
#include "platform/user/core/window_manager.h"

namespace platform::user {

HWND Focus::set_focus(HWND hwnd) {
    WindowManager& wm = window_manager();
    Window* w = wm.windows().find(hwnd);
    if (hwnd && (!w || w->destroying)) return 0;
    HWND old = focus_;
    if (hwnd == old) return old;
    if (w) {
        Window* top = wm.windows().top_level_of(hwnd);
        if (top && top->handle != active_) set_active(top->handle);
        if (focus_ == hwnd) return old;  // activation already put it there
    }
    // Set before the messages go out, so a procedure that asks for the focus sees the new one.
    focus_ = hwnd;
    if (old && wm.windows().find(old)) {
        wm.send(old, WM_KILLFOCUS, hwnd, 0);
        note_window(WindowChange::Focused, old, -1, false);
    }
    // The old window's WM_KILLFOCUS may have moved the focus elsewhere.
    if (focus_ != hwnd) return old;
    if (hwnd) {
        if (Window* top = wm.windows().top_level_of(hwnd); top && top->top) top->top->last_focus = hwnd;
        // Noted before WM_SETFOCUS, which may pass the focus on (a dialog to
        // its control): the last note names where it ends.
        note_window(WindowChange::Focused, hwnd, -1, true);
        wm.send(hwnd, WM_SETFOCUS, old, 0);
    }
    return old;
}

HWND Focus::focus_to_restore(const Window& top) const {
    WindowManager& wm = window_manager();
    HWND last = top.top ? top.top->last_focus : 0;
    // The remembered window may have been destroyed, hidden or disabled since; then the top-level
    // window itself takes the focus.
    Window* w = wm.windows().find(last);
    if (w && (last == top.handle || wm.windows().is_descendant(top.handle, last)) && wm.geometry().is_shown(*w) &&
        wm.geometry().is_enabled_chain(*w))
        return last;
    return top.handle;
}

void Focus::send_activate_app(bool active) {
    WindowManager& wm = window_manager();
    // Held as a separate list, since a procedure may open or close windows while the loop is still
    // sending.
    std::vector<HWND> tops = wm.windows().top_levels();
    for (HWND h : tops) wm.send(h, WM_ACTIVATEAPP, active ? TRUE : FALSE, 0);
}

HWND Focus::set_active(HWND hwnd, bool by_click) {
    WindowManager& wm = window_manager();
    Window* top = hwnd ? wm.windows().top_level_of(hwnd) : nullptr;
    if (hwnd && (!top || top->destroying)) return 0;
    HWND target = top ? top->handle : 0;
    HWND old = active_;
    if (target == old) return old;
    Window* old_window = wm.windows().find(old);
    // Remembered while the focus is still inside the old window; focus_to_restore reads it on the
    // next activation.
    if (old_window && old_window->top && focus_ && (focus_ == old || wm.windows().is_descendant(old, focus_)))
        old_window->top->last_focus = focus_;
    active_ = target;
    if (old_window) {
        note_window(WindowChange::Deactivated, old);
        wm.send(old, WM_ACTIVATE, WA_INACTIVE, MAKELPARAM(target, (old_window->style & WS_MINIMIZE) ? 1 : 0));
    }
    if (!target) {
        set_focus(0);
        return old;
    }
    // The flag is set before sending, so an activation nested in WM_ACTIVATEAPP does not send it
    // again. Switching between the task's own windows sends none.
    if (!app_active_) {
        app_active_ = true;
        send_activate_app(true);
    }
    wm.windows().raise(target);
    if (host::Display* d = kernel::host().display; d && top->top && top->top->native) d->raise(top->top->native);
    keep_host_focus();
    note_window(WindowChange::Activated, target);
    wm.send(target, WM_ACTIVATE, by_click ? WA_CLICKACTIVE : WA_ACTIVE,
            MAKELPARAM(old, (top->style & WS_MINIMIZE) ? 1 : 0));
    return old;
}

void Focus::keep_host_focus() const {
    host::Display* d = kernel::host().display;
    Window* w = window_manager().windows().find(active_);
    if (d && w && w->top && w->top->native) d->take_focus(w->top->native);
}

void Focus::app_gained(HWND top_level) {
    if (top_level && top_level != active_) set_active(top_level);
}

void Focus::app_lost() {
    if (!app_active_) return;
    // Deactivates first, so the active window gets WM_ACTIVATE before WM_ACTIVATEAPP.
    set_active(0);
    app_active_ = false;
    send_activate_app(false);
}

HWND Focus::set_capture(HWND hwnd) {
    HWND old = capture_;
    // A handle that names no window leaves the capture where it was; release_capture ends it.
    if (window_manager().windows().find(hwnd)) capture_ = hwnd;
    return old;
}

HWND Focus::next_to_activate(HWND leaving) const {
    WindowManager& wm = window_manager();
    Window* w = wm.windows().find(leaving);
    auto eligible = [&](Window* x) {
        return x && x->handle != leaving && !x->destroying && x->top && x->top->kind == host::WindowKind::Normal &&
               wm.geometry().is_shown(*x) && !x->disabled_flag();
    };
    // The owner comes first, so that closing an owned window returns to its owner; otherwise the
    // first eligible top-level window in the list is taken.
    if (w && eligible(wm.windows().find(w->owner))) return w->owner;
    for (HWND h : wm.windows().top_levels())
        if (eligible(wm.windows().find(h))) return h;
    return 0;
}

// Must run while the window is still linked into the tree, as is_descendant has to find what lies
// inside it.
void Focus::leave(Window& window) {
    WindowManager& wm = window_manager();
    HWND h = window.handle;
    auto inside = [&](HWND x) { return x && (x == h || wm.windows().is_descendant(h, x)); };
    if (inside(capture_)) capture_ = 0;
    if (inside(nc_capture_)) nc_capture_ = 0;
    // Activation moves before the focus: the newly active window may take the focus on
    // WM_ACTIVATE, and then there is none left to clear below.
    if (!window.parent && active_ == h) set_active(next_to_activate(h));
    // A focused child that goes away leaves the task without a focus until the
    // program (or a reactivation) sets one, as on the old platform.
    if (inside(focus_)) set_focus(0);
}

void note_dialog_focus(HWND control) { window_manager().focus().note_control_focus(control); }

}  // namespace platform::user
