// DefWindowProc: what a window does with a message its own procedure passes on.
// Text, closing, background erasing with the class brush, the class cursor,
// default control colours, painting that only validates, WM_SETREDRAW, the
// system commands (close, minimise, restore, the keyboard's menu) and the
// non-client mouse messages, which go to the window's non-client handler.
#pragma once

#include <map>

#include "platform/user.h"
#include "platform/user/core/window.h"

namespace platform::user {

class DefaultWindowProc {
public:
    LRESULT handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // The brush of a system colour, made once and never deleted (the default
    // control colours and class backgrounds given as COLOR_* + 1).
    HBRUSH system_brush(int index);

private:
    LRESULT erase_background(Window& w, HDC hdc);
    LRESULT set_cursor(Window& w, WPARAM wParam, LPARAM lParam);
    LRESULT ctl_color(HDC hdc, WORD kind);
    LRESULT sys_command(Window& w, WPARAM command, LPARAM lParam);
    LRESULT sys_key(Window& w, UINT message, WPARAM key, LPARAM lParam);
    LRESULT non_client_mouse(Window& w, UINT message, LPARAM lParam);
    LRESULT get_text(Window& w, WPARAM size, LPARAM buffer);
    void activate(Window& w, WPARAM state);

    std::map<int, HBRUSH> brushes_;
    bool alt_alone_ = false;  // Alt came here with no other key since: its release opens the menu
};

}  // namespace platform::user
