// The one way a window class keeps per-window C++ state: its window procedure is
// control_proc<T>. WM_CREATE builds the T into the window's record (from the
// record and the CREATESTRUCT when T takes them, else by default) and then, like
// every later message, goes to T::handle(Window&, message, wParam, lParam). The T
// goes with the window, after WM_NCDESTROY. A message before WM_CREATE, or to a
// window whose state is of another kind, gets DefWindowProc. Other code finds the
// state with find_data<T>(hwnd).
//
// The T is in the record only once its constructor has returned: what the
// constructor sends its own window (a WM_SIZE from a size it sets) gets
// DefWindowProc.
#pragma once

#include <memory>
#include <type_traits>

#include "platform/user/core/window_manager.h"

namespace platform::user {

template <class T>
LRESULT control_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = find_window(hwnd);
    if (!w) return 0;
    if (message == WM_CREATE && !dynamic_cast<T*>(w->data.get())) {
        if constexpr (std::is_constructible_v<T, Window&, const CREATESTRUCT&>)
            w->data = std::make_unique<T>(*w, *reinterpret_cast<const CREATESTRUCT*>(lParam));
        else
            w->data = std::make_unique<T>();
    }
    T* state = dynamic_cast<T*>(w->data.get());
    return state ? state->handle(*w, message, wParam, lParam) : DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace platform::user
