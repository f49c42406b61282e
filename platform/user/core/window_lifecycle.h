// Creating and destroying windows with their messages. CreateWindow sends
// WM_CREATE (-1 from it fails the creation), then WM_SIZE and WM_MOVE, and shows
// a WS_VISIBLE window. DestroyWindow destroys the windows a top-level window owns
// first, hides the window, moves focus, capture and activation away, sends
// WM_DESTROY to the window and then to its descendants (parents first), then
// WM_NCDESTROY to the descendants before the window, and frees each record with
// its timers, queued messages and open DCs.
#pragma once

#include <functional>

#include "platform/user.h"
#include "platform/user/core/window.h"

namespace platform::user {

struct CreateArgs {
    LPCSTR class_name;
    LPCSTR window_name;
    DWORD style;
    int x, y, width, height;
    HWND parent;
    HMENU menu_or_id;
    HINSTANCE instance;
    LPVOID param;
};

class WindowLifecycle {
public:
    HWND create(const CreateArgs& args);
    BOOL destroy(HWND hwnd);
    void set_menu_attacher(std::function<void(HWND, HMENU)> attach) { attach_menu_ = std::move(attach); }

private:
    RECT initial_rect(const CreateArgs& a, const Window* parent) const;
    void make_host_window(Window& w);
    void send_destroy(HWND hwnd);
    void free_window(HWND hwnd);

    std::function<void(HWND, HMENU)> attach_menu_;
};

}  // namespace platform::user
