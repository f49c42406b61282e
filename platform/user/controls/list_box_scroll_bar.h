// The vertical scroll bar of a list box and of a combo box's dropped list: the
// window's own WS_VSCROLL bar, ranging over the possible top items. A range of
// 0 to 0, when every item fits, hides it, so it appears when the items overflow.
#pragma once

#include "platform/user.h"

namespace platform::user {

// last_top: the largest top index; top: the current one.
void list_scroll_bar(HWND hwnd, int last_top, int top, bool redraw);

}  // namespace platform::user
