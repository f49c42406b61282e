// Painting: the update regions of windows, WM_PAINT and WM_ERASEBKGND, device
// contexts on windows, the non-client drawing, and handing finished pixels to the
// host. A window DC draws into its top-level window's frame, with its origin at
// the window's client (or window) origin, clipped to what the window may touch:
// its rectangle inside every ancestor's client area, minus its shown children
// and the shown siblings above it and above each ancestor. Every pixel a released
// DC could have touched is dirty until the loop presents it, when it goes idle.
#pragma once

#include <map>

#include "platform/gdi/region.h"
#include "platform/user.h"
#include "platform/user/core/message_queue.h"
#include "platform/user/core/window.h"

namespace platform::user {

class PaintManager {
public:
    // rect in client coordinates; 0 for the whole client area.
    void invalidate(Window& w, const RECT* rect, bool erase);
    // The window, its frame and all its shown descendants, erased (a window shown,
    // moved or resized).
    void invalidate_tree(Window& w);
    void validate(Window& w, const RECT* rect);
    // With erase, a pending erase happens now (WM_ERASEBKGND).
    bool update_rect(Window& w, RECT* out, bool erase);
    // The next shown window that needs painting, parents before their children.
    bool find_paint(const MessageFilter& f, MSG& out) const;
    bool needs_paint() const;
    // A window may paint again what it was given to paint before (redrawing
    // turned back on).
    void note_paint_possible() { maybe_pending_ = true; }

    HDC begin_paint(Window& w, PAINTSTRUCT* ps);
    void end_paint(Window& w, const PAINTSTRUCT* ps);
    HDC get_dc(Window& w, bool whole_window);
    int release_dc(HDC hdc);
    void update_window(Window& w);
    // A window's area in its parent (parent client coordinates) was uncovered.
    void expose_in_parent(Window& w, const RECT& rect);

    // Draws the borders and bands of the windows that need it.
    void draw_frames();
    // Hands every top-level window's dirty pixels to the host.
    void present_dirty();
    // The host lost a window's pixels: all of it again.
    void present_all(Window& top);
    // Drops the DCs still open on a window that is going away.
    void forget(Window& w);

    // Frame coordinates of the top-level window.
    gdi::Region visible_region(const Window& w, bool client) const;

private:
    struct OpenDC {
        HWND hwnd;
        HWND top;
        gdi::Region clip;
    };
    HDC make_dc(Window& w, bool whole_window, const gdi::Region* limit);
    void draw_frame(Window& w);
    bool find_in(HWND hwnd, const MessageFilter& f, MSG& out) const;

    std::map<HDC, OpenDC> dcs_;
    // False once a look at every window found none to paint, until a window is
    // given something to paint: the loop looks at every turn, a dozen times a
    // tick, and most of them find nothing among the forty windows.
    mutable bool maybe_pending_ = true;
    // What GetDC(0) draws on: the desktop shows nothing of the task's, so a
    // single pixel that nothing may touch serves for measuring and for making
    // compatible bitmaps.
    host::Image desktop_frame_{1, 1, {0x00FFFFFF}};
};

}  // namespace platform::user
