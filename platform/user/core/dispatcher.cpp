/*
 * Runs the procedure or timer callback that a message is meant for, and counts how deep the sends
 * nest.
 */
#include "platform/user/core/dispatcher.h"

#include "platform/user/core/window_manager.h"

namespace platform::user {

LRESULT Dispatcher::send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    std::shared_ptr<Window> w = window_manager().windows().hold(hwnd);
    if (!w || !w->proc) return 0;
    ++depth_;
    // A destructor counts down, so the depth is also right when the procedure leaves by an
    // exception.
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{depth_};
    return w->proc(hwnd, message, wParam, lParam);
}

LRESULT Dispatcher::dispatch(const MSG& msg) {
    // Tested before the missing window, since a timer with a callback may have none.
    if (msg.message == WM_TIMER && msg.lParam) {
        auto callback = reinterpret_cast<TIMERPROC>(msg.lParam);
        callback(msg.hwnd, WM_TIMER, static_cast<UINT>(msg.wParam), static_cast<DWORD>(window_manager().now()));
        return 0;
    }
    if (!msg.hwnd) return 0;
    return send(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

}  // namespace platform::user
