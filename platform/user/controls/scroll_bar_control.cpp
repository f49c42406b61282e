/*
 * Turns the mouse and the keys on a scroll bar control into scroll messages for its parent, and
 * paints the bar. handle() offers each message to basics_ first; a press then starts tracker_,
 * which is fed the moves, the repeat ticks and the release, each time with a layout computed anew
 * from the client area and state_. Other code reaches state_ through state_of() and calls
 * redraw_thumb() after changing it, which compares the new thumb with the one paint() last
 * recorded.
 */
#include "platform/user/controls/scroll_bar_control.h"

#include <algorithm>

#include "platform/gdi.h"
#include "platform/user/controls/control_colors.h"
#include "platform/user/core/control_proc.h"
#include "platform/user/controls/scroll_bar_painter.h"
#include "platform/user/core/window_manager.h"

namespace platform::user {

namespace {

bool is_vertical(const Window& w) { return (w.style & SBS_VERT) != 0; }
// The halves are signed: while the mouse is captured it can be left of or above the bar, and
// 0xFFFB must read as -5, not 65531.
POINT point_param(LPARAM l) { return {static_cast<int16_t>(LOWORD(l)), static_cast<int16_t>(HIWORD(l))}; }

bool same_rect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
bool empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }
// An empty rectangle lies inside any other, so a bar without a thumb does not keep paint() from
// knowing what is on the screen.
bool inside(const RECT& inner, const RECT& outer) {
    return empty(inner) || (inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
                            inner.bottom <= outer.bottom);
}
// An empty rectangle is passed over, since its coordinates would stretch the result: {0, 0, 0, 0}
// joined with {80, 0, 96, 16} must stay the latter.
RECT union_of(const RECT& a, const RECT& b) {
    if (empty(a)) return b;
    if (empty(b)) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

}  // namespace

WNDCLASS ScrollBarControl::window_class() {
    return WNDCLASS{0, &control_proc<ScrollBarControl>, 0, 0, 0, 0, LoadCursor(0, IDC_ARROW), 0, nullptr, "SCROLLBAR"};
}

ScrollBarControl* ScrollBarControl::find(HWND hwnd) { return find_data<ScrollBarControl>(hwnd); }

ScrollBarState* ScrollBarControl::state_of(HWND hwnd) {
    ScrollBarControl* c = find(hwnd);
    return c ? &c->state_ : nullptr;
}

// The callback given to the tracker for repeating. It gets only a handle, so window and control
// are looked up at each tick, and a tick that finds either gone does nothing.
void ScrollBarControl::repeat(HWND hwnd, UINT, UINT, DWORD) {
    Window* w = find_window(hwnd);
    ScrollBarControl* c = find(hwnd);
    if (!w || !c) return;
    c->tracker_.tick(c->layout(*w));
    InvalidateRect(hwnd, nullptr, FALSE);
}

void ScrollBarControl::redraw_thumb(HWND hwnd) {
    Window* w = find_window(hwnd);
    ScrollBarControl* c = find(hwnd);
    if (!w || !c) return;
    // During a press more than the thumb can look different, as paint() also shows the pressed
    // part, so the whole bar is redrawn.
    if (!c->thumb_known_ || c->tracker_.active()) {
        InvalidateRect(hwnd, nullptr, FALSE);
        return;
    }
    const RECT now = c->layout(*w).part(ScrollPart::Thumb);
    if (same_rect(now, c->drawn_thumb_)) return;
    // One rectangle covers both places, so the old thumb is erased in the same paint that draws
    // the new one: a thumb going from 40-56 to 44-60 invalidates 40-60.
    const RECT both = union_of(now, c->drawn_thumb_);
    if (!empty(both)) InvalidateRect(hwnd, &both, FALSE);
}

ScrollBarLayout ScrollBarControl::layout(const Window& w) const {
    RECT r;
    GetClientRect(w.handle, &r);
    // The thumb's position is asked of the tracker rather than read from state_, so painting and
    // hit testing agree on it during a drag.
    return ScrollBarLayout(r, is_vertical(w), state_, tracker_.thumb_pos(state_));
}

LRESULT ScrollBarControl::handle(Window& w, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND hwnd = w.handle;
    if (std::optional<LRESULT> r = basics_.handle(w, message, wParam, lParam, *this)) return *r;
    switch (message) {
        case WM_ENABLE:
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_GETDLGCODE:
            // Without this a dialog would take the arrow keys to move between its controls, and
            // key() would not see them.
            return DLGC_WANTARROWS;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            if ((w.style & WS_TABSTOP) && GetFocus() != hwnd) SetFocus(hwnd);
            tracker_.press({hwnd, w.parent, hwnd, is_vertical(w)}, layout(w), state_, point_param(lParam), &repeat);
            // Captured only when the press started something to track, so that moves and the
            // release arrive even from outside the window.
            if (tracker_.active()) SetCapture(hwnd);
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_MOUSEMOVE:
            if (tracker_.move(layout(w), point_param(lParam))) InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_LBUTTONUP:
            // A release with no press under way must not take the capture from whoever holds it.
            if (!tracker_.active()) return 0;
            ReleaseCapture();
            tracker_.release();
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_KILLFOCUS:
            // Decided before cancel() ends the tracking, and only a capture that this bar holds is
            // given up.
            if (tracker_.active() && GetCapture() == hwnd) ReleaseCapture();
            tracker_.cancel();
            return 0;
        case WM_KEYDOWN:
            key(w, wParam, true);
            return 0;
        case WM_KEYUP:
            key(w, wParam, false);
            return 0;
        default:
            return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// The keys of a focused bar; releasing one of them ends the scroll.
void ScrollBarControl::key(Window& w, WPARAM key, bool down) {
    WPARAM code;
    switch (key) {
        case VK_LEFT:
        case VK_UP:
            code = SB_LINEUP;
            break;
        case VK_RIGHT:
        case VK_DOWN:
            code = SB_LINEDOWN;
            break;
        case VK_PRIOR:
            code = SB_PAGEUP;
            break;
        case VK_NEXT:
            code = SB_PAGEDOWN;
            break;
        case VK_HOME:
            code = SB_TOP;
            break;
        case VK_END:
            code = SB_BOTTOM;
            break;
        default:
            return;
    }
    if (!w.parent) return;
    // The bar's style, not the key, picks the message, so Left and Up do the same on either kind
    // of bar. Each key-down sends its code, also when a held key repeats.
    SendMessage(w.parent, is_vertical(w) ? WM_VSCROLL : WM_HSCROLL, down ? code : SB_ENDSCROLL,
                MAKELPARAM(0, w.handle));
}

void ScrollBarControl::paint(Window& w, HDC hdc, const RECT& painted) {
    HBRUSH parent_brush = control_colors(w.handle, hdc, CTLCOLOR_SCROLLBAR);
    HBRUSH own = own_control_colors(hdc, CTLCOLOR_SCROLLBAR);
    const ScrollBarLayout now = layout(w);
    // The own colours of a bar are the platform's track pattern.
    ScrollBarPainter::paint(hdc, now, tracker_.pressed(), IsWindowEnabled(w.handle) != FALSE,
                            parent_brush == own ? 0 : parent_brush, &painted);
    // Outside `painted` the screen keeps what was drawn before.
    RECT client;
    GetClientRect(w.handle, &client);
    const RECT thumb = now.part(ScrollPart::Thumb);
    const bool whole = inside(client, painted);
    // A partial paint leaves the thumb known only if it was known before and the update covered
    // both its old and new place. With the thumb drawn at 40-56 and now at 44-60, an update of
    // 40-60 keeps it known and one of 50-60 does not; redraw_thumb() then invalidates the whole
    // bar, whose full paint makes it known again. This must read drawn_thumb_ before the next line
    // replaces it.
    thumb_known_ = whole || (thumb_known_ && inside(thumb, painted) && inside(drawn_thumb_, painted));
    drawn_thumb_ = thumb;
}

}  // namespace platform::user
