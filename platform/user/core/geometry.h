// Where windows are: client areas inside window rectangles, the origins of
// windows in screen coordinates and in their top-level window's frame, and which
// window lies under a point. Pure reading of the window tree; nothing here moves
// a window.
#pragma once

#include "platform/user/core/window.h"
#include "platform/user/core/window_table.h"

namespace platform::user {

class Geometry {
public:
    explicit Geometry(const WindowTable& windows) : windows_(windows) {}

    // Widths of the non-client area on each side: a child's WS_BORDER line plus the
    // bands of its non-client handler.
    RECT insets(const Window& w) const;
    RECT client_rect(const Window& w) const;  // client coordinates
    POINT window_origin_on_screen(const Window& w) const;
    POINT client_origin_on_screen(const Window& w) const;
    RECT window_rect_on_screen(const Window& w) const;
    // Relative to the top-left of the top-level window's frame.
    POINT window_origin_in_frame(const Window& w) const;
    POINT client_origin_in_frame(const Window& w) const;
    RECT window_rect_in_frame(const Window& w) const;
    RECT client_rect_in_frame(const Window& w) const;

    // This window and all its ancestors have WS_VISIBLE (IsWindowVisible).
    bool is_visible_chain(const Window& w) const;
    // Shown: this window and all its ancestors have WS_VISIBLE and its top-level
    // window is not minimised.
    bool is_shown(const Window& w) const;
    // Enabled: neither it nor an ancestor has WS_DISABLED.
    bool is_enabled_chain(const Window& w) const;

    // The deepest shown window whose rectangle holds the screen point, searched
    // from the top-level window `top` down; 0 when the point is outside it.
    HWND deepest_at(const Window& top, POINT screen) const;
    // The shown top-level window (top of the stack first) holding the point.
    HWND top_level_at(POINT screen) const;

    static bool contains(const RECT& r, POINT p) {
        return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
    }
    static RECT offset(RECT r, int dx, int dy) { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

private:
    const WindowTable& windows_;
};

}  // namespace platform::user
