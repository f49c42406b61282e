/*
 * Sorts each host event by type and either queues an input message for a window or acts at once
 * through the window manager. Mouse and key events first bring cursor_ and async_ up to date, then
 * pass through queue, which stamps them. When the loop removes an input message, retrieved moves
 * keys_ forward to that message and keeps a key-down's typed characters. translate then turns
 * those characters into character messages, so it has to run before another key-down is retrieved.
 * Activation, WM_SETCURSOR and the end-of-session messages skip the queue and take effect while
 * the event is being handled.
 */
#include "platform/user/core/input_router.h"

#include "platform/kernel/codepage.h"
#include "platform/kernel/host_in_use.h"
#include "platform/user/core/non_client.h"
#include "platform/user/core/window_manager.h"

namespace platform::user {

namespace {

// Cutting to 16 bits keeps the sign of a coordinate left of or above the origin: -5 is packed as
// 0xFFFB, which reads back as -5 when taken as a signed word.
LPARAM point_param(int x, int y) {
    return MAKELPARAM(static_cast<WORD>(static_cast<int16_t>(x)), static_cast<WORD>(static_cast<int16_t>(y)));
}

// The client message of a host mouse event, before double clicks are considered.
UINT mouse_message(const host::Event& e) {
    // Buttons other than 1 and 3 give 0, which makes mouse() drop the event before it touches the
    // button state.
    switch (e.type) {
        case host::EventType::MouseMove:
            return WM_MOUSEMOVE;
        case host::EventType::MouseDown:
            return e.button == 3 ? WM_RBUTTONDOWN : e.button == 1 ? WM_LBUTTONDOWN : 0;
        case host::EventType::MouseUp:
            return e.button == 3 ? WM_RBUTTONUP : e.button == 1 ? WM_LBUTTONUP : 0;
        default:
            return 0;
    }
}

bool is_down(UINT m) { return m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN; }

bool is_media_key(int vk) { return vk == VK_MEDIA_PLAY_PAUSE || vk == VK_MEDIA_STOP || vk == VK_MEDIA_NEXT_TRACK; }

}  // namespace

bool InputRouter::pump() {
    host::Events* events = kernel::host().events;
    if (!events) return false;
    bool any = false;
    host::Event e;
    while (events->poll(e)) {
        handle(e);
        any = true;
    }
    // A host window that loses the focus to another of the task's windows gains
    // nothing by telling the task it was deactivated in between.
    if (focus_lost_ && !host_focus_) window_manager().focus().app_lost();
    // The flag lasts for one pump, so a loss already made good by a gain is not acted on later. An
    // event that the loop's blocking wait gives straight to handle leaves the flag set for the
    // next pump to settle.
    focus_lost_ = false;
    return any;
}

Window* InputRouter::top_for(host::NativeWindow native) const { return find_window(window_for_native(native)); }

void InputRouter::queue(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, int modifiers, std::string chars) {
    WindowManager& wm = window_manager();
    InputMessage in;
    // The message takes cursor_ as it stands now, so mouse() has to update the position before it
    // queues anything.
    in.msg = MSG{hwnd, message, wParam, lParam, static_cast<DWORD>(wm.now()), cursor_};
    in.chars = std::move(chars);
    in.modifiers = modifiers;
    wm.queue().push_input(std::move(in));
}

// The buttons come from async_, which mouse() has already changed for this event. A left press
// with Shift held therefore gives MK_LBUTTON | MK_SHIFT, while the left release leaves MK_LBUTTON
// out.
WPARAM InputRouter::mouse_keys(int modifiers) const {
    WPARAM k = 0;
    if (async_.down(VK_LBUTTON)) k |= MK_LBUTTON;
    if (async_.down(VK_RBUTTON)) k |= MK_RBUTTON;
    if (modifiers & host::kModShift) k |= MK_SHIFT;
    if (modifiers & host::kModCtrl) k |= MK_CONTROL;
    return k;
}

void InputRouter::handle(const host::Event& e) {
    WindowManager& wm = window_manager();
    switch (e.type) {
        case host::EventType::MouseMove:
        case host::EventType::MouseDown:
        case host::EventType::MouseUp:
        case host::EventType::MouseWheel:
            mouse(e);
            break;
        case host::EventType::KeyDown:
        case host::EventType::KeyUp:
            key(e);
            break;
        case host::EventType::Text:
            text(e);
            break;
        case host::EventType::CloseRequest:
            close_request(e);
            break;
        case host::EventType::Exposed:
            if (Window* top = top_for(e.window)) wm.paint_manager().present_all(*top);
            break;
        case host::EventType::FocusGained:
            host_focus_ = e.window;
            // A popup (a menu, a dropped list) that the desktop focuses as it appears
            // never becomes the active window: its owner stays active.
            if (Window* top = top_for(e.window);
                top && !top->disabled_flag() && !(top->top && top->top->kind == host::WindowKind::Popup))
                wm.focus().app_gained(top->handle);
            break;
        case host::EventType::FocusLost:
            // When focus passes from window A to B and the host reports B's gain first,
            // host_focus_ is already B. A's late loss is then ignored instead of clearing it.
            if (host_focus_ != e.window && host_focus_) break;
            host_focus_ = 0;
            // A window destroyed tells nothing of where the focus went: the
            // platform has already asked for it for the window it activated.
            if (top_for(e.window)) focus_lost_ = true;
            break;
        case host::EventType::Minimized:
        case host::EventType::Restored:
            if (Window* top = top_for(e.window)) wm.state().host_minimized(*top, e.type == host::EventType::Minimized);
            break;
        case host::EventType::Moved:
            if (Window* top = top_for(e.window)) wm.state().host_moved(*top, e.x, e.y);
            break;
        case host::EventType::EndSession:
            end_session();
            break;
        case host::EventType::Drop:
            drop_handlers_.run(e.window, POINT{e.x, e.y}, e.files);
            break;
        // A wake carries nothing to route: its arrival ends the loop's wait, and the loop runs the
        // wake handlers on its next look.
        case host::EventType::Wake:
            break;
    }
}

void InputRouter::mouse(const host::Event& e) {
    WindowManager& wm = window_manager();
    Window* top = top_for(e.window);
    if (!top) return;
    // The event's position is relative to the host window: with the top-level window at (100, 50),
    // an event at (10, 5) puts the cursor at (110, 55).
    cursor_ = {top->rect.left + e.x, top->rect.top + e.y};
    async_.set_modifiers(e.modifiers);
    if (e.type == host::EventType::MouseWheel) {
        // The wheel follows the keyboard focus, not the pointer, and falls back to the active
        // window. One step back, -1, is sent as -120.
        HWND target = wm.focus().focus() ? wm.focus().focus() : wm.focus().active();
        if (target)
            queue(target, WM_MOUSEWHEEL, static_cast<WPARAM>(static_cast<int16_t>(e.wheel * 120)),
                  point_param(cursor_.x, cursor_.y), e.modifiers);
        return;
    }
    UINT message = mouse_message(e);
    if (!message) return;
    if (e.type != host::EventType::MouseMove)
        async_.set(e.button == 3 ? VK_RBUTTON : VK_LBUTTON, e.type == host::EventType::MouseDown);
    const Geometry& g = wm.geometry();

    if (HWND nc = wm.focus().non_client_capture()) {
        // The client and non-client mouse messages are numbered in the same order, so a shift
        // converts them: WM_LBUTTONDOWN (0x0201) becomes 0x00A1, WM_NCLBUTTONDOWN. This capture
        // comes before the ordinary one, and its messages carry screen coordinates.
        queue(nc, message - WM_MOUSEMOVE + WM_NCMOUSEMOVE, HTMENU, point_param(cursor_.x, cursor_.y), e.modifiers);
        return;
    }
    HWND capture = wm.focus().capture();
    HWND target = capture ? capture : g.deepest_at(*top, cursor_);
    Window* w = wm.windows().find(target);
    if (!w) return;
    // A capture window gets the mouse without this check. Otherwise the event is dropped, and a
    // press on a disabled child of an enabled top-level window makes no sound.
    if (!capture && !g.is_enabled_chain(*w)) {
        if (is_down(message) && top->disabled_flag()) MessageBeep(0);
        return;
    }
    // A click on the active window also gives the host's focus back to it, should
    // the desktop have left it nowhere.
    if (is_down(message) && top->top && top->top->kind == host::WindowKind::Normal) {
        // Activation comes before the press is queued, so the change of active window is under way
        // before the task retrieves the click.
        if (wm.focus().active() != top->handle)
            wm.focus().set_active(top->handle, true);
        else
            wm.focus().keep_host_focus();
    }

    POINT origin = g.client_origin_on_screen(*w);
    POINT client{cursor_.x - origin.x, cursor_.y - origin.y};
    // Under capture every point counts as client, even outside the window. With the client origin
    // at (100, 80), a cursor at (90, 85) is reported as (-10, 5).
    bool in_client = capture || Geometry::contains(g.client_rect(*w), client);
    int hit = in_client ? HTCLIENT : (!w->parent && w->band.top ? HTMENU : HTBORDER);
    // Sent directly, so the window can choose its cursor before the mouse message is even queued.
    // Capture suppresses it.
    if (!capture) wm.send(target, WM_SETCURSOR, target, MAKELPARAM(static_cast<WORD>(hit), message));
    if (!in_client) {
        queue(target, message - WM_MOUSEMOVE + WM_NCMOUSEMOVE, static_cast<WPARAM>(hit),
              point_param(cursor_.x, cursor_.y), e.modifiers);
        return;
    }
    // Windows whose class lacks CS_DBLCLKS get a second plain button-down instead.
    if (is_down(message) && e.clicks >= 2 && (w->window_class->style & CS_DBLCLKS))
        message = message == WM_LBUTTONDOWN ? WM_LBUTTONDBLCLK : WM_RBUTTONDBLCLK;
    queue(target, message, mouse_keys(e.modifiers), point_param(client.x, client.y), e.modifiers);
}

void InputRouter::key(const host::Event& e) {
    WindowManager& wm = window_manager();
    bool down = e.type == host::EventType::KeyDown;
    // Read before the state is set below, or every first press would look like a repeat.
    bool was_down = async_.down(e.key);
    async_.set_modifiers(e.modifiers);
    async_.set(e.key, down);
    HWND target = wm.focus().focus() ? wm.focus().focus() : wm.focus().active();
    Window* w = wm.windows().find(target);
    if (!w) return;
    Window* top = wm.windows().top_level_of(target);
    if (top && top->disabled_flag()) return;
    // Neither the press nor the release of a media key becomes a message; the handlers run on the
    // press.
    if (is_media_key(e.key)) {
        if (down) media_key_handlers_.run(static_cast<WPARAM>(e.key));
        return;
    }
    bool alt = (e.modifiers & host::kModAlt) != 0;
    // Alt's own key counts as a system key even if the event's modifiers no longer include Alt.
    bool sys = alt || e.key == VK_F10 || e.key == VK_MENU;
    UINT message = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    // The low word is a repeat count of 1, bit 29 means Alt is held, bit 30 that the key was
    // already down, and bit 31 a release. A first Alt+F press gives 0x20000001, its auto-repeat
    // 0x60000001, and the release of a plain key 0xC0000001.
    DWORD flags = 1;
    if (alt) flags |= 1u << 29;
    if (down && (e.repeat || was_down)) flags |= 1u << 30;
    if (!down) flags |= 3u << 30;
    queue(target, message, static_cast<WPARAM>(e.key), static_cast<LPARAM>(static_cast<LONG>(flags)), e.modifiers);
}

void InputRouter::text(const host::Event& e) {
    WindowManager& wm = window_manager();
    std::string chars = kernel::utf8_to_ansi(e.text);
    if (chars.empty()) return;
    // The characters join the waiting key-down so that translate can deliver them in step with
    // that key.
    if (InputMessage* kd = wm.queue().last_key_down(); kd && kd->chars.empty()) {
        kd->chars = chars;
        return;
    }
    // Text with no key-down waiting for it (an input method, or a key already
    // taken): the characters arrive by themselves.
    HWND target = wm.focus().focus() ? wm.focus().focus() : wm.focus().active();
    if (!wm.windows().find(target)) return;
    bool alt = (e.modifiers & host::kModAlt) != 0;
    // One message goes out per ANSI byte; the unsigned type keeps 0xE9 at 233 rather than a
    // negative value.
    for (unsigned char c : chars) queue(target, alt ? WM_SYSCHAR : WM_CHAR, c, 1, e.modifiers);
}

void InputRouter::close_request(const host::Event& e) {
    Window* top = top_for(e.window);
    if (!top) return;
    if (top->disabled_flag()) {
        MessageBeep(0);
        return;
    }
    queue(top->handle, WM_SYSCOMMAND, SC_CLOSE, 0, 0);
}

void InputRouter::end_session() {
    WindowManager& wm = window_manager();
    std::vector<HWND> tops = wm.windows().top_levels();
    bool agreed = true;
    // Any of these sends may destroy windows, so each handle in the copied list is looked up again
    // before use. The first zero answer stops the asking.
    for (HWND h : tops)
        if (wm.windows().find(h) && !wm.send(h, WM_QUERYENDSESSION, 0, 0)) {
            agreed = false;
            break;
        }
    // Every surviving window hears the outcome, including those not asked because an earlier one
    // refused.
    for (HWND h : tops)
        if (wm.windows().find(h)) wm.send(h, WM_ENDSESSION, agreed ? TRUE : FALSE, 0);
    if (!agreed) return;
    for (HWND h : tops)
        if (wm.windows().find(h)) wm.lifecycle().destroy(h);
    wm.queue().post_quit(0);
}

void InputRouter::retrieved(const InputMessage& input) {
    const MSG& m = input.msg;
    keys_.set_modifiers(input.modifiers);
    if (m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN) {
        bool repeat = (static_cast<DWORD>(m.lParam) & (1u << 30)) != 0;
        // A fresh Alt press sets the flag, while a repeat keeps what it was. After Alt, F, a
        // further Alt repeat leaves it false.
        alt_alone_ = m.wParam == VK_MENU && (alt_alone_ || !repeat);
    } else if (m.message > WM_MOUSEMOVE && m.message <= WM_MOUSEWHEEL) {
        // The range starts above WM_MOUSEMOVE, so moving the pointer does not spoil a lone Alt,
        // but a button or the wheel does.
        alt_alone_ = false;
    }
    switch (m.message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            keys_.set(m.wParam, true);
            last_key_ = m;
            last_chars_ = input.chars;
            break;
        case WM_KEYUP:
        case WM_SYSKEYUP:
            keys_.set(m.wParam, false);
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            keys_.set(VK_LBUTTON, true);
            break;
        case WM_LBUTTONUP:
            keys_.set(VK_LBUTTON, false);
            break;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
            keys_.set(VK_RBUTTON, true);
            break;
        case WM_RBUTTONUP:
            keys_.set(VK_RBUTTON, false);
            break;
        default:
            break;
    }
}

BOOL InputRouter::translate(const MSG& m) {
    if (m.message != WM_KEYDOWN && m.message != WM_SYSKEYDOWN) {
        // Key releases report success although they produce no characters.
        return m.message == WM_KEYUP || m.message == WM_SYSKEYUP;
    }
    bool sys = m.message == WM_SYSKEYDOWN;
    std::string chars;
    // Window, key and time must all match the last retrieved key-down. The characters are taken
    // out, so translating the same message twice does not deliver the host's text twice.
    if (m.hwnd == last_key_.hwnd && m.wParam == last_key_.wParam && m.time == last_key_.time) {
        chars = std::move(last_chars_);
        last_chars_.clear();
    }
    if (chars.empty()) {
        int vk = m.wParam;
        bool ctrl = keys_.down(VK_CONTROL);
        if (vk == VK_BACK || vk == VK_TAB || vk == VK_RETURN || vk == VK_ESCAPE) {
            // These key codes equal their control characters; VK_RETURN, for example, is 13.
            chars = std::string(1, static_cast<char>(vk));
        } else if (ctrl && !sys && vk >= 'A' && vk <= 'Z') {
            // Ctrl with a letter gives its control code: for C, 'C' - 'A' + 1 = 3.
            chars = std::string(1, static_cast<char>(vk - 'A' + 1));
        } else if (sys && ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9') || vk == VK_SPACE)) {
            // Alt with a letter (or Space, for the system menu) often types nothing
            // on the host: the mnemonic is the key.
            chars = std::string(1, static_cast<char>(kernel::ansi_lower(static_cast<unsigned char>(vk))));
        }
    }
    WindowManager& wm = window_manager();
    for (unsigned char c : chars) {
        // The copy keeps the key-down's window, lParam, time and position. The loop looks at
        // translated messages first, so the characters arrive ahead of later input.
        MSG ch = m;
        ch.message = sys ? WM_SYSCHAR : WM_CHAR;
        ch.wParam = c;
        wm.queue().push_translated(ch);
    }
    return TRUE;
}

}  // namespace platform::user
