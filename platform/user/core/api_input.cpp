// Focus, capture, cursors, icons, beeps, the caret and the clipboard of
// platform/user.h, forwarded into the window manager and the host.
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/kernel/codepage.h"
#include "platform/kernel/host_in_use.h"
#include "platform/user.h"
#include "platform/user/core/window_manager.h"

using platform::user::window_manager;

namespace {

platform::host::Display* display() { return platform::kernel::host().display; }

}  // namespace

HWND SetFocus(HWND hwnd) { return window_manager().focus().set_focus(hwnd); }
HWND GetFocus() { return window_manager().focus().focus(); }
HWND SetCapture(HWND hwnd) { return window_manager().focus().set_capture(hwnd); }
void ReleaseCapture() { window_manager().focus().release_capture(); }
HWND GetCapture() { return window_manager().focus().capture(); }

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name) { return window_manager().cursors().load_cursor(instance, name); }
HCURSOR SetCursor(HCURSOR cursor) { return window_manager().cursors().set_cursor(cursor); }
HCURSOR GetCursor() { return window_manager().cursors().cursor(); }
HICON LoadIcon(HINSTANCE instance, LPCSTR name) { return window_manager().cursors().load_icon(instance, name); }
BOOL DestroyIcon(HICON icon) { return window_manager().cursors().destroy_icon(icon); }

BOOL MessageBeep(UINT type) {
    if (!display()) return FALSE;
    display()->beep(type);
    return TRUE;
}

void GetCursorPos(POINT* point) {
    // A null pointer is ignored. The position comes from the window manager's input state, the
    // same place PostMessage takes it from.
    if (point) *point = window_manager().input().cursor_pos();
}

BOOL SetCaretPos(int x, int y) { return window_manager().caret().set_pos(x, y); }
// The bitmap is ignored: the caret is a plain block, and a width or height of zero or less becomes
// 1 or 16 in Caret::create.
BOOL CreateCaret(HWND hwnd, HBITMAP, int width, int height) {
    return window_manager().caret().create(hwnd, width, height);
}
BOOL DestroyCaret() { return window_manager().caret().destroy(); }
BOOL ShowCaret(HWND hwnd) { return window_manager().caret().show(hwnd); }
BOOL HideCaret(HWND hwnd) { return window_manager().caret().hide(hwnd); }

BOOL SetClipboardText(LPCSTR text) {
    if (!display() || !text) return FALSE;
    display()->set_clipboard(platform::kernel::ansi_to_utf8(text));
    return TRUE;
}

int GetClipboardText(LPSTR buffer, int size) {
    if (!display() || !buffer || size <= 0) return 0;
    std::string ansi = platform::kernel::utf8_to_ansi(display()->clipboard());
    int n = std::min(static_cast<int>(ansi.size()), size - 1);
    std::memcpy(buffer, ansi.data(), n);
    buffer[n] = 0;
    return n;
}
