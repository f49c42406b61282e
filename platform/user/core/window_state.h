// Changing a window's visible state: showing, hiding and minimising, enabling,
// moving and resizing, its text, style and parent. Each change sends the messages
// a window expects (WM_SHOWWINDOW, WM_ENABLE, WM_MOVE, WM_SIZE), repaints what it
// uncovers, and for a top-level window tells the host (visibility, title, size).
#pragma once

#include <string>

#include "platform/user.h"
#include "platform/user/core/window.h"

namespace platform::user {

class WindowState {
public:
    BOOL show(HWND hwnd, int command);
    BOOL enable(HWND hwnd, bool enable);
    BOOL move(HWND hwnd, int x, int y, int width, int height, bool repaint);
    // The text that WM_SETTEXT stores; a top-level window's host title follows it.
    void set_text(Window& w, const char* text);
    LONG set_style(Window& w, DWORD style);
    HWND set_parent(HWND child, HWND parent);
    // The host minimised or restored a window by itself.
    void host_minimized(Window& top, bool minimized);
    void host_moved(Window& top, int x, int y);

private:
    void hide(Window& w);
    void reveal(Window& w, bool activate);
    void minimize(Window& w);
    void restore(Window& w);
    void send_size(Window& w);
    void resize_frame(Window& w);
};

}  // namespace platform::user
