/*
 * Turns menu positions into points a test can click, and composes a picture of a window together
 * with the windows it owns. The points are the centres of items, relative to the client area for a
 * bar and to the window's corner for a popup. The picture is read from the simulated display, not
 * from the windows themselves.
 */
#include "tests/platform/user/menus/menu_fixture.h"

#include "platform/user/menus/menu_manager.h"
#include "platform/user/menus/menu_popup_window.h"
#include "platform/user/core/window_manager.h"

namespace menu_test {

POINT MenuTest::bar_point(HWND hwnd, int position) const {
    platform::user::MenuBar* bar = platform::user::menus().bar_of(hwnd);
    EXPECT_NE(bar, nullptr);
    // EXPECT_NE records the failure but does not stop, so the null bar still has to be caught
    // here.
    if (!bar) return {0, 0};
    RECT r = bar->layout(hwnd).items.at(static_cast<size_t>(position));
    RECT window, client;
    GetWindowRect(hwnd, &window);
    GetClientRect(hwnd, &client);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    // From window coordinates of the bar to the window's client coordinates.
    return {(r.left + r.right) / 2 + window.left - origin.x, (r.top + r.bottom) / 2 + window.top - origin.y};
}

POINT MenuTest::item_point(HWND popup, int position) {
    RECT item = platform::user::MenuPopupWindow::item_on_screen(popup, position);
    // The item's rectangle is in screen coordinates; subtracting the popup's corner makes it
    // relative to that window.
    RECT window;
    GetWindowRect(popup, &window);
    return {(item.left + item.right) / 2 - window.left, (item.top + item.bottom) / 2 - window.top};
}

platform::host::Image MenuTest::screen_around(HWND hwnd, int extra_width, int extra_height) const {
    const auto& display = h.host().display();
    const auto* base = display.window(platform::user::native_window(hwnd));
    platform::host::Image out;
    if (!base) return out;
    out.width = base->width + extra_width;
    out.height = base->height + extra_height;
    // Grey stays wherever no drawn window covers the picture.
    out.pixels.assign(static_cast<size_t>(out.width) * out.height, 0x00808080);
    // Bottom of the stack first, so what lies on top is drawn last.
    for (platform::host::NativeWindow n : display.stacking()) {
        const auto* w = display.window(n);
        if (!w || !w->visible || w->minimized) continue;
        // Keeps the window itself and those it owns directly.
        if (n != platform::user::native_window(hwnd) && w->owner != platform::user::native_window(hwnd)) continue;
        for (int y = 0; y < w->height; ++y)
            for (int x = 0; x < w->width; ++x) {
                // Positions are relative to the base window, so an owned window lying partly
                // outside is clipped below.
                int sx = w->x - base->x + x, sy = w->y - base->y + y;
                if (sx >= 0 && sy >= 0 && sx < out.width && sy < out.height)
                    out.pixels[static_cast<size_t>(sy) * out.width + sx] = w->screen.at(x, y);
            }
    }
    return out;
}

}  // namespace menu_test
