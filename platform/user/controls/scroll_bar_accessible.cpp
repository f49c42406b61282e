/*
 * Reports a scroll bar control's range and position as an accessible value, and turns a request
 * for a new value into the scroll messages of a thumb drag. The bar's own state is only read here;
 * moving it is left to the parent.
 */
#include "platform/user/controls/scroll_bar_accessible.h"

#include <algorithm>
#include <cmath>

#include "platform/user/controls/scroll_bar_control.h"

namespace platform::user {

void ScrollBarAccessible::describe(const Window& w, host::AccessibleNode& node) const {
    node.role = host::AccessibleRole::ScrollBar;
    node.name.clear();
    node.states |= (w.style & SBS_VERT) ? host::kStateVertical : host::kStateHorizontal;
    if (w.style & WS_TABSTOP) node.states |= host::kStateFocusable;
    if (const ScrollBarState* state = ScrollBarControl::state_of(w.handle)) {
        node.has_value = true;
        node.value = {static_cast<double>(state->min), static_cast<double>(state->max), static_cast<double>(state->pos),
                      1.0};
    }
}

bool ScrollBarAccessible::set_value(Window& w, double value) const {
    const ScrollBarState* state = ScrollBarControl::state_of(w.handle);
    if (!state || state->empty() || !w.parent || !std::isfinite(value)) return false;
    // Limited to 16 bits before rounding, so that the conversion to int cannot overflow and the
    // position fits the message's low word: 70000 becomes 32767 before the bar's own range is
    // applied.
    int pos = state->clamp(static_cast<int>(std::lround(std::clamp(value, -32768.0, 32767.0))));
    UINT message = (w.style & SBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
    // Copied first, because the parent's answer to a message may destroy the bar, and w with it.
    HWND bar = w.handle, parent = w.parent;
    SendMessage(parent, message, SB_THUMBTRACK, MAKELPARAM(static_cast<WORD>(pos), bar));
    SendMessage(parent, message, SB_THUMBPOSITION, MAKELPARAM(static_cast<WORD>(pos), bar));
    SendMessage(parent, message, SB_ENDSCROLL, MAKELPARAM(0, bar));
    return true;
}

}  // namespace platform::user
