/*
 * Answers the messages that a window's procedure leaves to the system. The entry point looks the
 * window up and switches on the message, doing small cases in place and passing others to a
 * helper. Some messages turn into others: a menu key becomes a WM_SYSCOMMAND to the top-level
 * window, which comes back here if that window's procedure passes it on, and SC_CLOSE becomes
 * WM_CLOSE, which destroys the window. The helpers share the cached system brushes and the Alt
 * flag, which lasts from one key message to the next.
 */
#include "platform/user/core/default_window_proc.h"

#include <cstring>

#include "platform/gdi.h"
#include "platform/user/core/non_client.h"
#include "platform/user/core/window_manager.h"

namespace platform::user {

namespace {

Window* top_of(Window& w) { return window_manager().windows().top_level_of(w.handle); }

}  // namespace

LRESULT DefaultWindowProc::handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowManager& wm = window_manager();
    Window* w = wm.windows().find(hwnd);
    if (!w) return 0;
    switch (message) {
        case WM_SETTEXT:
            wm.state().set_text(*w, reinterpret_cast<LPCSTR>(lParam));
            return TRUE;
        case WM_GETTEXT:
            return get_text(*w, wParam, lParam);
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(w->text.size());
        case WM_CLOSE:
            wm.lifecycle().destroy(hwnd);
            return 0;
        case WM_ERASEBKGND:
            return erase_background(*w, static_cast<HDC>(wParam));
        case WM_SETCURSOR:
            return set_cursor(*w, wParam, lParam);
        case WM_CTLCOLOR:
            return ctl_color(static_cast<HDC>(wParam), HIWORD(lParam));
        case WM_PAINT: {
            PAINTSTRUCT ps;
            // Nothing is drawn between the two calls; without them the window would stay invalid
            // and WM_PAINT would keep coming.
            wm.paint_manager().begin_paint(*w, &ps);
            wm.paint_manager().end_paint(*w, &ps);
            return 0;
        }
        case WM_SETREDRAW:
            w->redraw = wParam != 0;
            if (w->redraw) wm.paint_manager().note_paint_possible();
            return 0;
        case WM_SYSCOMMAND:
            return sys_command(*w, wParam, lParam);
        case WM_KEYDOWN:
            alt_alone_ = false;
            return 0;
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
        case WM_SYSCHAR:
            return sys_key(*w, message, wParam, lParam);
        case WM_NCMOUSEMOVE:
        case WM_NCLBUTTONDOWN:
        case WM_NCLBUTTONUP:
        case WM_NCLBUTTONDBLCLK:
        case WM_NCRBUTTONDOWN:
        case WM_NCRBUTTONUP:
            return non_client_mouse(*w, message, lParam);
        case WM_ACTIVATE:
            activate(*w, wParam);
            return 0;
        case WM_QUERYENDSESSION:
            return TRUE;
        case WM_MOUSEACTIVATE:
            return 1;  // activate
        default:
            return 0;
    }
}

HBRUSH DefaultWindowProc::system_brush(int index) {
    // A reference into the map, so the new brush is kept; if creation fails the slot stays 0 and
    // the next call tries again.
    HBRUSH& b = brushes_[index];
    if (!b) b = CreateSolidBrush(GetSysColor(index));
    return b;
}

LRESULT DefaultWindowProc::get_text(Window& w, WPARAM size, LPARAM buffer) {
    char* out = reinterpret_cast<char*>(buffer);
    if (!out || size == 0) return 0;
    // The size counts the terminator: "Hello" with size 4 gives "Hel" and returns 3. Size 0 has
    // already returned, so the subtraction can't wrap.
    size_t n = std::min<size_t>(w.text.size(), size - 1u);
    std::memcpy(out, w.text.data(), n);
    out[n] = 0;
    return static_cast<LRESULT>(n);
}

LRESULT DefaultWindowProc::erase_background(Window& w, HDC hdc) {
    // A class background of 6 means colour 5, COLOR_WINDOW; the offset of one keeps colour 0 apart
    // from having no brush.
    HBRUSH brush = w.window_class->background;
    if (!brush || !hdc) return 0;
    // A small value names a system colour plus one, as classes give it.
    if (brush <= COLOR_BTNHIGHLIGHT + 1) brush = system_brush(brush - 1);
    RECT r = window_manager().geometry().client_rect(w);
    FillRect(hdc, &r, brush);
    return 1;
}

// The question climbs first: a parent that passes it on to here asks its own parent in turn, and a
// TRUE from above ends the search.
LRESULT DefaultWindowProc::set_cursor(Window& w, WPARAM, LPARAM lParam) {
    WindowManager& wm = window_manager();
    // The parent may choose the cursor for its children.
    if (w.parent && wm.send(w.parent, WM_SETCURSOR, w.handle, lParam)) return TRUE;
    if (static_cast<int16_t>(LOWORD(lParam)) == HTCLIENT) {
        if (w.window_class->cursor) {
            wm.cursors().set_cursor(w.window_class->cursor);
            return TRUE;
        }
        return FALSE;
    }
    wm.cursors().set_cursor(wm.cursors().load_cursor(0, IDC_ARROW));
    // FALSE although the arrow is set, so that a child that asked goes on to its own choice.
    return FALSE;
}

LRESULT DefaultWindowProc::ctl_color(HDC hdc, WORD kind) {
    if (kind == CTLCOLOR_SCROLLBAR) {
        SetBkColor(hdc, GetSysColor(COLOR_WINDOW));
        SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
        return system_brush(COLOR_SCROLLBAR);
    }
    SetBkColor(hdc, GetSysColor(COLOR_WINDOW));
    SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
    return system_brush(COLOR_WINDOW);
}

LRESULT DefaultWindowProc::sys_command(Window& w, WPARAM command, LPARAM lParam) {
    WindowManager& wm = window_manager();
    // The system uses the low four bits of a command itself, so they are masked off before
    // comparing.
    switch (command & 0xFFF0) {
        case SC_CLOSE:
            wm.send(w.handle, WM_CLOSE, 0, 0);
            break;
        case SC_MINIMIZE:
            wm.state().show(w.handle, SW_MINIMIZE);
            break;
        case SC_RESTORE:
            wm.state().show(w.handle, SW_RESTORE);
            break;
        case SC_KEYMENU:
            if (Window* top = top_of(w); top && top->non_client) top->non_client->key_menu(top->handle, LOWORD(lParam));
            break;
        default:
            break;
    }
    return 0;
}

LRESULT DefaultWindowProc::sys_key(Window& w, UINT message, WPARAM key, LPARAM lParam) {
    WindowManager& wm = window_manager();
    Window* top = top_of(w);
    if (!top) return 0;
    bool alt = (static_cast<DWORD>(lParam) & (1u << 29)) != 0;
    if (message == WM_SYSKEYDOWN) {
        // Alt down and then F down sets this true and then false, so releasing Alt opens no menu.
        alt_alone_ = key == VK_MENU;
        // F10 arrives as WM_SYSKEYDOWN even without Alt, so bit 29 has to be tested for F4.
        // Closing is posted, so the window is not destroyed inside this key message.
        if (key == VK_F4 && alt) PostMessage(top->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
        if (key == VK_F10) wm.send(top->handle, WM_SYSCOMMAND, SC_KEYMENU, 0);
    } else if (message == WM_SYSKEYUP) {
        // Both: the Alt came here (not to a menu loop that took it), and no key
        // went anywhere else in between.
        if (key == VK_MENU && alt_alone_ && wm.input().alt_alone()) wm.send(top->handle, WM_SYSCOMMAND, SC_KEYMENU, 0);
        alt_alone_ = false;
    } else if (alt) {
        wm.send(top->handle, WM_SYSCOMMAND, SC_KEYMENU, key);
    }
    return 0;
}

LRESULT DefaultWindowProc::non_client_mouse(Window& w, UINT message, LPARAM lParam) {
    if (!w.non_client) return 0;
    POINT o = window_manager().geometry().window_origin_on_screen(w);
    // From screen to window coordinates: (110, 55) in a window at (100, 50) becomes (10, 5). The
    // words are signed, as screen positions can be negative.
    POINT p{static_cast<int16_t>(LOWORD(lParam)) - o.x, static_cast<int16_t>(HIWORD(lParam)) - o.y};
    // Both message series run in the same order, so WM_NCLBUTTONDOWN (0x00A1) becomes
    // WM_LBUTTONDOWN (0x0201).
    w.non_client->mouse(w.handle, message - WM_NCMOUSEMOVE + WM_MOUSEMOVE, p);
    return 0;
}

void DefaultWindowProc::activate(Window& w, WPARAM state) {
    if (state == WA_INACTIVE || (w.style & WS_MINIMIZE) || w.parent) return;
    WindowManager& wm = window_manager();
    // Focus::set_active has already made the window active when it sends WM_ACTIVATE, so set_focus
    // does not activate it again.
    wm.focus().set_focus(wm.focus().focus_to_restore(w));
}

}  // namespace platform::user
