/*
 * Carries out changes to a window's style bits, rectangle, text and parent, keeping record, host
 * and focus in step. show() picks a mix of hide(), reveal(), minimize() and restore(); move()
 * stores the rectangle, then fits the frame to it before telling the host. Changes that began in
 * the host come in through host_minimized() and host_moved(). The style bit or rectangle is stored
 * before the host is called, so the same change reported back is recognised as already done.
 */
#include "platform/user/core/window_state.h"

#include "platform/kernel/codepage.h"
#include "platform/kernel/host_in_use.h"
#include "platform/user/core/window_manager.h"

namespace platform::user {

namespace {

host::Display* display() { return kernel::host().display; }

host::NativeWindow native_of(const Window& w) { return w.top ? w.top->native : 0; }

}  // namespace

// Whether the window is really on view is asked before WS_VISIBLE is cleared; afterwards the
// answer would be no and the parent's area would not be repainted.
void WindowState::hide(Window& w) {
    WindowManager& wm = window_manager();
    note_window(WindowChange::Hidden, w.handle);
    bool was_shown = wm.geometry().is_shown(w);
    wm.send(w.handle, WM_SHOWWINDOW, FALSE, 0);
    w.style &= ~WS_VISIBLE;
    if (w.parent) {
        if (was_shown) wm.paint_manager().expose_in_parent(w, w.rect);
    } else if (display() && native_of(w)) {
        display()->set_visible(native_of(w), false);
    }
    // Focus is moved only after the style bit is cleared, when the window already counts as
    // hidden.
    wm.focus().leave(w);
    if (!w.parent) wm.focus().keep_host_focus();
}

// For a window already visible the first half is skipped: no WM_SHOWWINDOW, no repaint and no
// note, only the activation if asked for.
void WindowState::reveal(Window& w, bool activate) {
    WindowManager& wm = window_manager();
    bool shown_now = false;
    if (!w.visible_flag()) {
        wm.send(w.handle, WM_SHOWWINDOW, TRUE, 0);
        w.style |= WS_VISIBLE;
        wm.paint_manager().invalidate_tree(w);
        if (!w.parent && display() && native_of(w)) {
            display()->set_visible(native_of(w), true);
            shown_now = true;
        }
        note_window(WindowChange::Shown, w.handle);
    }
    // Children, popups and disabled windows are shown without becoming active.
    if (activate && !w.parent && w.top && w.top->kind == host::WindowKind::Normal && !w.disabled_flag())
        wm.focus().set_active(w.handle);
    // A window shown may have taken the host's focus: a popup (a menu, a dropped
    // list) must give it back.
    if (shown_now) wm.focus().keep_host_focus();
}

// Children cannot be minimised. A second call finds WS_MINIMIZE set and stops, so a host that
// reports the minimising back causes no second WM_SIZE.
void WindowState::minimize(Window& w) {
    WindowManager& wm = window_manager();
    if (w.parent || (w.style & WS_MINIMIZE)) return;
    w.style |= WS_MINIMIZE | WS_VISIBLE;
    if (display() && native_of(w)) display()->minimize(native_of(w));
    // A minimised window keeps no keyboard focus.
    if (wm.focus().focus() &&
        (wm.focus().focus() == w.handle || wm.windows().is_descendant(w.handle, wm.focus().focus())))
        wm.focus().set_focus(0);
    wm.send(w.handle, WM_SIZE, SIZE_MINIMIZED, 0);
}

// Does nothing unless WS_MINIMIZE is set, which lets show() call it for windows in any state. The
// client size is sent again because WM_SIZE last reported 0 by 0.
void WindowState::restore(Window& w) {
    if (!(w.style & WS_MINIMIZE)) return;
    w.style &= ~WS_MINIMIZE;
    if (display() && native_of(w)) {
        display()->set_visible(native_of(w), true);
        window_manager().focus().keep_host_focus();
    }
    window_manager().paint_manager().invalidate_tree(w);
    send_size(w);
}

// The result is whether the window was visible before, not whether the command worked. The record
// is held because the messages sent on the way may destroy the window.
BOOL WindowState::show(HWND hwnd, int command) {
    WindowManager& wm = window_manager();
    std::shared_ptr<Window> w = wm.windows().hold(hwnd);
    if (!w) return FALSE;
    BOOL was = w->visible_flag() ? TRUE : FALSE;
    switch (command) {
        case SW_HIDE:
            if (was) hide(*w);
            break;
        case SW_MINIMIZE:
        case SW_SHOWMINIMIZED:
            // Revealed first without activation, so a hidden window gets its WM_SHOWWINDOW and
            // Shown note; minimize() sets WS_VISIBLE itself and would leave reveal() nothing to
            // do.
            reveal(*w, false);
            minimize(*w);
            break;
        case SW_SHOWNORMAL:
        case SW_RESTORE:
            // restore() clears WS_MINIMIZE before reveal() activates the window.
            restore(*w);
            reveal(*w, true);
            break;
        case SW_SHOWNOACTIVATE:
        case SW_SHOWNA:
            reveal(*w, false);
            break;
        // SW_SHOW comes here. It does not call restore(), so WS_MINIMIZE is not cleared by this
        // case itself.
        default:
            reveal(*w, true);
            break;
    }
    return was;
}

// Returns whether the window was disabled before the call.
BOOL WindowState::enable(HWND hwnd, bool enable) {
    WindowManager& wm = window_manager();
    Window* w = wm.windows().find(hwnd);
    if (!w) return FALSE;
    BOOL was_disabled = w->disabled_flag() ? TRUE : FALSE;
    // Already in the wanted state: enabling a window that is not disabled compares true with true
    // and returns FALSE, with no message or note.
    if (enable == !was_disabled) return was_disabled;
    if (enable) {
        w->style &= ~WS_DISABLED;
    } else {
        w->style |= WS_DISABLED;
        HWND f = wm.focus().focus();
        // Focus on a control inside the disabled window is dropped too, while capture is released
        // only when hwnd itself has it.
        if (f && (f == hwnd || wm.windows().is_descendant(hwnd, f))) wm.focus().set_focus(0);
        if (wm.focus().capture() == hwnd) wm.focus().release_capture();
    }
    wm.send(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    note_window(WindowChange::Enabled, hwnd, -1, enable);
    return was_disabled;
}

void WindowState::send_size(Window& w) {
    RECT c = window_manager().geometry().client_rect(w);
    window_manager().send(w.handle, WM_SIZE, SIZE_RESTORED, MAKELPARAM(c.right, c.bottom));
}

// Expects w.rect to be the new one already. An unchanged size returns early, so a plain move keeps
// the pixels; otherwise the drawing is lost and the caller must invalidate the window, as move()
// does.
void WindowState::resize_frame(Window& w) {
    if (!w.top || (w.top->frame.width == w.width() && w.top->frame.height == w.height())) return;
    // Open DCs on the old frame must not draw into freed pixels.
    window_manager().paint_manager().forget(w);
    w.top->frame.width = w.width();
    w.top->frame.height = w.height();
    w.top->frame.pixels.assign(static_cast<size_t>(w.width()) * w.height(), 0x00FFFFFF);
    w.top->dirty.clear();
}

// Returns FALSE only for an unknown window or the desktop; a call that changes nothing returns
// TRUE and sends no message.
BOOL WindowState::move(HWND hwnd, int x, int y, int width, int height, bool repaint) {
    WindowManager& wm = window_manager();
    std::shared_ptr<Window> w = wm.windows().hold(hwnd);
    if (!w || hwnd == wm.windows().desktop()) return FALSE;
    RECT old = w->rect;
    if (!w->parent) {
        width = std::min(width, kMaxTopLevelSize);
        height = std::min(height, kMaxTopLevelSize);
    }
    RECT now{x, y, x + std::max(0, width), y + std::max(0, height)};
    bool moved = old.left != now.left || old.top != now.top;
    // w->rect still holds the old size here. Going from {10, 10, 110, 60} to x 20 with the same
    // 100 by 50 sets moved but not sized, so only WM_MOVE follows.
    bool sized = w->width() != now.right - now.left || w->height() != now.bottom - now.top;
    if (!moved && !sized) return TRUE;
    bool shown = wm.geometry().is_shown(*w);
    if (w->parent && shown) wm.paint_manager().expose_in_parent(*w, old);
    w->rect = now;
    if (!w->parent) {
        resize_frame(*w);
        if (display() && native_of(*w)) display()->set_geometry(native_of(*w), x, y, w->width(), w->height());
    }
    // Only a child that moved without changing size can skip the repaint, when the caller passes
    // repaint as false.
    if (repaint || sized || !w->parent) wm.paint_manager().invalidate_tree(*w);
    if (moved) {
        // A child reports its place in its parent, a top-level window the screen position of its
        // client area.
        POINT o = w->parent ? POINT{now.left, now.top} : wm.geometry().client_origin_on_screen(*w);
        wm.send(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(o.x), static_cast<WORD>(o.y)));
    }
    if (sized) send_size(*w);
    return TRUE;
}

// A null pointer or a small integer in place of a string gives an empty text.
void WindowState::set_text(Window& w, const char* text) {
    std::string old = std::move(w.text);
    w.text = text && !IS_INTRESOURCE(text) ? text : "";
    if (!w.parent && display() && native_of(w)) display()->set_title(native_of(w), kernel::ansi_to_utf8(w.text));
    // old lives on this stack frame, so a listener that wants the former text later must copy it.
    // Setting the same text again is not noted.
    if (w.text != old) note_window(WindowNote{WindowChange::Text, w.handle, -1, false, 0, &old, -1});
}

// Only stores the bits and marks the frame for redrawing. Setting WS_VISIBLE or WS_DISABLED this
// way sends no message, tells the host nothing and leaves the focus alone.
LONG WindowState::set_style(Window& w, DWORD style) {
    LONG old = static_cast<LONG>(w.style);
    w.style = style;
    w.frame_dirty = true;
    return old;
}

// Moves a child to another parent and returns the old one, or 0 if refused. Top-level windows
// cannot become children here, and a window cannot go under itself or its own descendant: that
// would close a loop which walks up the parents, such as top_level_of(), never leave.
HWND WindowState::set_parent(HWND child, HWND parent) {
    WindowManager& wm = window_manager();
    Window* c = wm.windows().find(child);
    Window* p = wm.windows().find(parent);
    if (!c || !c->parent || !p || p->handle == wm.windows().desktop() || parent == child ||
        wm.windows().is_descendant(child, parent))
        return 0;
    HWND old = c->parent;
    // The old place is repainted while the child still belongs to the old parent.
    if (wm.geometry().is_shown(*c)) wm.paint_manager().expose_in_parent(*c, c->rect);
    // unlink() picks the list from c->parent, so it must run before the new parent is stored, and
    // link() after.
    wm.windows().unlink(*c);
    c->parent = parent;
    wm.windows().link(*c);
    if (c->visible_flag()) wm.paint_manager().invalidate_tree(*c);
    return old;
}

void WindowState::host_minimized(Window& top, bool minimized) {
    if (minimized) {
        minimize(top);
    } else {
        restore(top);
    }
}

// The host has already moved the window, so it is not told again. A position equal to the stored
// one, such as the echo of a move() made here, ends at once.
void WindowState::host_moved(Window& top, int x, int y) {
    if (top.rect.left == x && top.rect.top == y) return;
    // The right and bottom edges are worked out from the old rectangle before it is replaced, so
    // the size stays the same and the frame needs no change.
    top.rect = {x, y, x + top.width(), y + top.height()};
    POINT o = window_manager().geometry().client_origin_on_screen(top);
    window_manager().send(top.handle, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(o.x), static_cast<WORD>(o.y)));
}

}  // namespace platform::user
