/*
 * Adds scroll bars to a window by wrapping the non-client handler it already has. The band
 * reserved for the bars is rebuilt from the earlier handler's band whenever one is shown or
 * hidden. Both bars share a single tracker, with tracked_bar_ telling which one is pressed. Paints
 * reach the earlier handler first, while mouse messages reach it only when no press is active and
 * the point is outside the shown bars.
 */
#include "platform/user/controls/scroll_bar_window.h"

#include "platform/gdi.h"
#include "platform/user/controls/scroll_bar_painter.h"
#include "platform/user/core/window_manager.h"

namespace platform::user {

WindowScrollBars* WindowScrollBars::of(HWND hwnd, bool make) {
    // The cast gives null for another kind of handler as well as for none; with make set, that
    // handler and its band are then wrapped.
    auto* bars = dynamic_cast<WindowScrollBars*>(non_client_handler(hwnd));
    if (bars || !make) return bars;
    Window* w = find_window(hwnd);
    if (!w) return nullptr;
    std::shared_ptr<WindowScrollBars> handler(new WindowScrollBars(w->non_client, w->band));
    set_non_client(hwnd, w->band, handler);
    return handler.get();
}

WindowScrollBars* WindowScrollBars::attach(HWND hwnd) {
    Window* w = find_window(hwnd);
    if (!w) return nullptr;
    WindowScrollBars* bars = of(hwnd, true);
    bars->show_horizontal_ = (w->style & WS_HSCROLL) != 0;
    bars->show_vertical_ = (w->style & WS_VSCROLL) != 0;
    bars->apply_band(hwnd);
    return bars;
}

void WindowScrollBars::show(HWND hwnd, int bar, bool show) {
    bool& flag = bar == SB_VERT ? show_vertical_ : show_horizontal_;
    if (flag == show) return;
    flag = show;
    // Hiding the pressed bar ends its press, which also stops the repeat timer; a press on the
    // other bar goes on.
    if (!show && tracker_.active() && tracked_bar_ == bar) tracker_.cancel();
    apply_band(hwnd);
}

void WindowScrollBars::apply_band(HWND hwnd) {
    // Starts from the original band, not the current one, so repeated calls do not add up.
    RECT band = base_;
    if (show_vertical_) band.right += kThickness;
    if (show_horizontal_) band.bottom += kThickness;
    Window* w = find_window(hwnd);
    if (!w) return;
    auto self = w->non_client;  // keeps this handler while the band changes
    set_non_client(hwnd, band, self);
    redraw(hwnd);
}

void WindowScrollBars::redraw(HWND hwnd) const { redraw_non_client(hwnd); }

int WindowScrollBars::border(HWND hwnd) const {
    Window* w = find_window(hwnd);
    return w && w->is_child() && (w->style & WS_BORDER) ? 1 : 0;
}

RECT WindowScrollBars::bar_rect(HWND hwnd, int bar) const {
    Window* w = find_window(hwnd);
    if (!w) return {0, 0, 0, 0};
    int b = border(hwnd);
    int width = w->width() - 2 * b, height = w->height() - 2 * b;
    // In a borderless 200 by 100 window with no earlier band and both bars shown, the vertical bar
    // is 183,0 to 200,83 and the horizontal one 0,83 to 183,100.
    int right = width - base_.right, bottom = height - base_.bottom;
    if (bar == SB_VERT) return {right - kThickness, base_.top, right, bottom - (show_horizontal_ ? kThickness : 0)};
    return {base_.left, bottom - kThickness, right - (show_vertical_ ? kThickness : 0), bottom};
}

ScrollBarLayout WindowScrollBars::layout(HWND hwnd, int bar) const {
    const ScrollBarState& s = bar == SB_VERT ? vertical_ : horizontal_;
    bool tracked = tracker_.active() && tracked_bar_ == bar;
    return ScrollBarLayout(bar_rect(hwnd, bar), bar == SB_VERT, s, tracked ? tracker_.thumb_pos(s) : s.pos);
}

void WindowScrollBars::paint(HWND hwnd, HDC hdc) {
    if (previous_) previous_->paint(hwnd, hdc);
    bool enabled = IsWindowEnabled(hwnd) != FALSE;
    for (int bar : {SB_HORZ, SB_VERT}) {
        if (!shown(bar)) continue;
        // The tracker does not know which bar it serves, so the other bar must be given None or it
        // would look pressed too.
        ScrollPart pressed = tracker_.active() && tracked_bar_ == bar ? tracker_.pressed() : ScrollPart::None;
        ScrollBarPainter::paint(hdc, layout(hwnd, bar), pressed, enabled, 0);
    }
    // Each bar stops short of the other, leaving a square in the corner that neither paints.
    if (show_horizontal_ && show_vertical_) {
        RECT v = bar_rect(hwnd, SB_VERT), h = bar_rect(hwnd, SB_HORZ);
        RECT corner{v.left, h.top, v.right, h.bottom};
        FillRect(hdc, &corner, window_manager().default_proc().system_brush(COLOR_BTNFACE));
    }
}

void WindowScrollBars::repeat(HWND hwnd, UINT, UINT, DWORD) {
    // Looks the bars up without making them, so a late timer message cannot install any.
    WindowScrollBars* bars = of(hwnd, false);
    if (!bars) return;
    bars->tracker_.tick(bars->layout(hwnd, bars->tracked_bar_));
    bars->redraw(hwnd);
}

void WindowScrollBars::mouse(HWND hwnd, UINT message, POINT window_point) {
    int b = border(hwnd);
    // Bar rectangles are measured from inside the border, so the point is shifted to match.
    POINT p{window_point.x - b, window_point.y - b};
    // During a press the pointer may be anywhere, so its messages stay with the pressed bar and
    // skip the hit tests.
    if (tracker_.active()) {
        if (message == WM_MOUSEMOVE && tracker_.move(layout(hwnd, tracked_bar_), p)) redraw(hwnd);
        if (message == WM_LBUTTONUP) {
            // Capture ends before release sends its final messages to the window.
            capture_non_client(0);
            tracker_.release();
            redraw(hwnd);
        }
        return;
    }
    for (int bar : {SB_HORZ, SB_VERT}) {
        RECT r = bar_rect(hwnd, bar);
        if (!shown(bar) || p.x < r.left || p.x >= r.right || p.y < r.top || p.y >= r.bottom) continue;
        if ((message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) && IsWindowEnabled(hwnd)) {
            tracked_bar_ = bar;
            // The window is timer owner and receiver at once, and the control is 0 because the bar
            // has no window.
            tracker_.press({hwnd, hwnd, 0, bar == SB_VERT}, layout(hwnd, bar), state(bar), p, &repeat);
            if (tracker_.active()) capture_non_client(hwnd);
            redraw(hwnd);
        }
        // A point on a bar stops here even when the window is disabled or the message is not a
        // press.
        return;
    }
    // Passes on the original point, as the border shift applies only to the bars' own coordinates.
    if (previous_) previous_->mouse(hwnd, message, window_point);
}

void WindowScrollBars::key_menu(HWND hwnd, int character) {
    if (previous_) previous_->key_menu(hwnd, character);
}

}  // namespace platform::user
