// Calling window procedures: SendMessage (a direct, re-entrant call: a procedure
// may send to itself and sends may nest to any depth) and DispatchMessage (a
// retrieved message to its window's procedure, or to a timer's callback). The
// window's record is held for the length of the call, so a procedure that
// destroys its own window returns safely.
#pragma once

#include "platform/user.h"

namespace platform::user {

class Dispatcher {
public:
    LRESULT send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT dispatch(const MSG& msg);
    // How deep the current sends nest (0 outside any procedure called by send).
    int depth() const { return depth_; }

private:
    int depth_ = 0;
};

}  // namespace platform::user
