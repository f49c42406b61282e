/*
 * Sets the range before the position, so only the second call asks for a redraw.
 */
#include "platform/user/controls/list_box_scroll_bar.h"

namespace platform::user {

void list_scroll_bar(HWND hwnd, int last_top, int top, bool redraw) {
    SetScrollRange(hwnd, SB_VERT, 0, last_top, FALSE);
    SetScrollPos(hwnd, SB_VERT, top, redraw);
}

}  // namespace platform::user
