/*
 * Keeps the band widths and the handler in the window record and repaints and resizes the window
 * when they change. Both setters end in set_non_client; an unknown window is ignored there and
 * reads back as zero bands and no handler.
 */
#include "platform/user/core/non_client.h"

#include "platform/user/core/window_manager.h"

namespace platform::user {

void set_non_client(HWND hwnd, const RECT& band, std::shared_ptr<NonClientHandler> handler) {
    WindowManager& wm = window_manager();
    Window* w = wm.windows().find(hwnd);
    if (!w) return;
    w->band = band;
    w->non_client = std::move(handler);
    wm.paint_manager().invalidate_tree(*w);
    // Measured after the band is stored, so WM_SIZE carries the new client size. The send comes
    // last because the window procedure may destroy the window.
    RECT c = wm.geometry().client_rect(*w);
    wm.send(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(c.right, c.bottom));
}

void set_non_client_top(HWND hwnd, int pixels) {
    Window* w = find_window(hwnd);
    if (!w) return;
    RECT band = w->band;
    band.top = pixels;
    set_non_client(hwnd, band, w->non_client);
}

RECT non_client_band(HWND hwnd) {
    Window* w = find_window(hwnd);
    return w ? w->band : RECT{0, 0, 0, 0};
}

NonClientHandler* non_client_handler(HWND hwnd) {
    Window* w = find_window(hwnd);
    return w ? w->non_client.get() : nullptr;
}

void redraw_non_client(HWND hwnd) {
    if (Window* w = find_window(hwnd)) w->frame_dirty = true;
}

// An unknown window passes 0, which ends the capture.
void capture_non_client(HWND hwnd) { window_manager().focus().set_non_client_capture(find_window(hwnd) ? hwnd : 0); }

void set_menu_attacher(std::function<void(HWND hwnd, HMENU menu)> attach) {
    window_manager().lifecycle().set_menu_attacher(std::move(attach));
}

}  // namespace platform::user
