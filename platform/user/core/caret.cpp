#include "platform/user/core/caret.h"

#include "platform/gdi.h"
#include "platform/user/core/window_manager.h"

namespace platform::user {

BOOL Caret::create(HWND hwnd, int width, int height) {
    if (!find_window(hwnd)) return FALSE;
    // Must run while the owner, position and size still describe the old caret, or its pixels
    // would stay behind.
    destroy();
    owner_ = hwnd;
    // A zero width or height means the system's: a thin line of the given height.
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 16;
    x_ = y_ = 0;
    hide_count_ = 1;
    drawn_ = false;
    return TRUE;
}

BOOL Caret::destroy() {
    if (!owner_) return FALSE;
    if (drawn_) toggle();
    owner_ = 0;
    hide_count_ = 1;
    return TRUE;
}

BOOL Caret::set_pos(int x, int y) {
    if (!owner_) return FALSE;
    bool was = drawn_;
    if (was) toggle();
    x_ = x;
    y_ = y;
    if (was) toggle();
    // Restarting the interval keeps a moving caret from blinking right after each step.
    next_ = window_manager().now() + kBlinkMs;
    return TRUE;
}

BOOL Caret::show(HWND hwnd) {
    if (!owner_ || (hwnd && hwnd != owner_) || hide_count_ == 0) return FALSE;
    // After two hides, the first show only lowers the count to 1; the second draws.
    if (--hide_count_ == 0) {
        toggle();
        next_ = window_manager().now() + kBlinkMs;
    }
    return TRUE;
}

BOOL Caret::hide(HWND hwnd) {
    if (!owner_ || (hwnd && hwnd != owner_)) return FALSE;
    if (hide_count_++ == 0 && drawn_) toggle();
    return TRUE;
}

uint64_t Caret::next_blink() const { return visible() ? next_ : UINT64_MAX; }

void Caret::blink_if_due(uint64_t now) {
    if (!visible() || now < next_) return;
    toggle();
    next_ = now + kBlinkMs;
}

void Caret::suspend(HWND hwnd) {
    if (hwnd == owner_) hide(hwnd);
}

void Caret::resume(HWND hwnd) {
    if (hwnd == owner_) show(hwnd);
}

void Caret::toggle() {
    WindowManager& wm = window_manager();
    Window* w = wm.windows().find(owner_);
    if (!w) return;
    HDC hdc = wm.paint_manager().get_dc(*w, false);
    if (!hdc) return;
    PatBlt(hdc, x_, y_, width_, height_, DSTINVERT);
    wm.paint_manager().release_dc(hdc);
    drawn_ = !drawn_;
}

}  // namespace platform::user
