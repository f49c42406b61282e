// A window's own scroll bars (WS_HSCROLL, WS_VSCROLL): bands on the right and at
// the bottom of its non-client area, drawn and driven by this handler, which the
// window manager calls for them. A bar shows while its range is not empty (or as
// ShowScrollBar says); showing or hiding one resizes the client area, and the
// window gets WM_SIZE. A handler already on the window (a menu bar) keeps its
// band and still gets its paints, mouse messages and keys. Messages go to the
// window itself with 0 as the control.
//
// A list box with WS_VSCROLL calls WindowScrollBars::attach(hwnd) as it is made,
// then SetScrollRange/SetScrollPos with SB_VERT; SetScrollRange(hwnd, SB_VERT,
// 0, 0, ...) hides the bar.
#pragma once

#include <memory>

#include "platform/user.h"
#include "platform/user/core/non_client.h"
#include "platform/user/controls/scroll_bar_state.h"
#include "platform/user/controls/scroll_bar_tracker.h"

namespace platform::user {

class WindowScrollBars : public NonClientHandler {
public:
    static constexpr int kThickness = 17;

    // Installs the bars that the window's style asks for (range 0 to 100); returns
    // the handler already there when it is one.
    static WindowScrollBars* attach(HWND hwnd);
    // The window's bars, made on first use when `make`; null otherwise.
    static WindowScrollBars* of(HWND hwnd, bool make);

    ScrollBarState& state(int bar) { return bar == SB_VERT ? vertical_ : horizontal_; }
    bool shown(int bar) const { return bar == SB_VERT ? show_vertical_ : show_horizontal_; }
    void show(HWND hwnd, int bar, bool show);
    void redraw(HWND hwnd) const;

    void paint(HWND hwnd, HDC hdc) override;
    void mouse(HWND hwnd, UINT message, POINT window_point) override;
    void key_menu(HWND hwnd, int character) override;

private:
    WindowScrollBars(std::shared_ptr<NonClientHandler> previous, RECT base)
        : previous_(std::move(previous)), base_(base) {}
    static void repeat(HWND hwnd, UINT, UINT, DWORD);
    void apply_band(HWND hwnd);
    // Bar rectangles in the handler's drawing coordinates (inside a border).
    RECT bar_rect(HWND hwnd, int bar) const;
    ScrollBarLayout layout(HWND hwnd, int bar) const;
    int border(HWND hwnd) const;

    std::shared_ptr<NonClientHandler> previous_;
    RECT base_;  // the bands of the handler that was there before
    ScrollBarState horizontal_, vertical_;
    bool show_horizontal_ = false, show_vertical_ = false;
    ScrollBarTracker tracker_;
    int tracked_bar_ = SB_VERT;
};

}  // namespace platform::user
