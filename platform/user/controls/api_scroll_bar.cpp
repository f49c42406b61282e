// The scroll bar API of platform/user.h: SB_CTL reaches a scroll bar control,
// SB_HORZ and SB_VERT a window's own bars.
#include "platform/user.h"
#include "platform/user/controls/scroll_bar_control.h"
#include "platform/user/controls/scroll_bar_window.h"
#include "platform/user/core/window_hooks.h"

using platform::user::ScrollBarControl;
using platform::user::ScrollBarState;
using platform::user::WindowScrollBars;

namespace {

// SB_BOTH gets nullptr here, as does any other value that names no single bar, so the callers must
// cope with null. `make` matters for a window's own bars alone: the setters pass true to have them
// created, the getters pass false so that a query creates nothing.
ScrollBarState* state_of(HWND hwnd, int bar, bool make) {
    if (bar == SB_CTL) return ScrollBarControl::state_of(hwnd);
    if (bar != SB_HORZ && bar != SB_VERT) return nullptr;
    WindowScrollBars* bars = WindowScrollBars::of(hwnd, make);
    return bars ? &bars->state(bar) : nullptr;
}

void redraw(HWND hwnd, int bar) {
    if (bar == SB_CTL)
        InvalidateRect(hwnd, nullptr, FALSE);
    else if (WindowScrollBars* bars = WindowScrollBars::of(hwnd, false))
        bars->redraw(hwnd);
}

}  // namespace

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redrawNow) {
    ScrollBarState* s = state_of(hwnd, bar, true);
    if (!s) return 0;
    int old = s->set_pos(pos);
    // Compares the position now held with the one set_pos returned, so a call that leaves the bar
    // where it was causes neither a redraw nor a Value note.
    if (redrawNow && s->pos != old) {
        if (bar == SB_CTL)
            ScrollBarControl::redraw_thumb(hwnd);
        else
            redraw(hwnd, bar);
    }
    if (bar == SB_CTL && s->pos != old) platform::user::note_window(platform::user::WindowChange::Value, hwnd);
    return old;
}

int GetScrollPos(HWND hwnd, int bar) {
    ScrollBarState* s = state_of(hwnd, bar, false);
    return s ? s->pos : 0;
}

// An empty range hides a window's bar and any other shows it.
void SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redrawNow) {
    ScrollBarState* s = state_of(hwnd, bar, true);
    if (!s) return;
    s->set_range(minPos, maxPos);
    if (bar == SB_CTL) platform::user::note_window(platform::user::WindowChange::Value, hwnd);
    // state_of has just obtained this window's bars with `make` set, so the lookup is used without
    // a null check. The new range must already be stored, because empty() decides whether the bar
    // shows.
    if (bar != SB_CTL) WindowScrollBars::of(hwnd, false)->show(hwnd, bar, !s->empty());
    if (redrawNow) redraw(hwnd, bar);
}

// Either pointer may be null when the caller wants one end only. Without a state both ends read 0.
void GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos) {
    ScrollBarState* s = state_of(hwnd, bar, false);
    if (minPos) *minPos = s ? s->min : 0;
    if (maxPos) *maxPos = s ? s->max : 0;
}

void ShowScrollBar(HWND hwnd, int bar, BOOL show) {
    if (bar == SB_CTL) {
        // SW_SHOWNA shows the control without activating it.
        ShowWindow(hwnd, show ? SW_SHOWNA : SW_HIDE);
        return;
    }
    WindowScrollBars* bars = WindowScrollBars::of(hwnd, true);
    if (!bars) return;
    // SB_BOTH is accepted here, unlike in the calls that go through state_of, and shows or hides
    // the two bars in turn.
    if (bar == SB_HORZ || bar == SB_BOTH) bars->show(hwnd, SB_HORZ, show != FALSE);
    if (bar == SB_VERT || bar == SB_BOTH) bars->show(hwnd, SB_VERT, show != FALSE);
}
