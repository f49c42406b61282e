// GetWindowWord, SetWindowWord, GetWindowLong and SetWindowLong: the window's
// extra bytes at offsets of 0 and more (within the class's cbWndExtra), and the
// named fields at the negative offsets. A window procedure does not fit in a
// 32-bit long here, so GWL_WNDPROC gives a token that SetWindowLong turns back
// into the procedure; SetWindowProc is the direct way.
#pragma once

#include <vector>

#include "platform/user.h"
#include "platform/user/core/window.h"

namespace platform::user {

class WindowWords {
public:
    WORD get_word(Window& w, int index) const;
    WORD set_word(Window& w, int index, WORD value);
    LONG get_long(Window& w, int index);
    LONG set_long(Window& w, int index, LONG value);

private:
    LONG token_of(WNDPROCPTR proc);
    WNDPROCPTR proc_of(LONG token) const;

    std::vector<WNDPROCPTR> procs_;  // a token is its index plus a base
};

}  // namespace platform::user
