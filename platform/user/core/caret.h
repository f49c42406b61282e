// The task's one caret: a block drawn by inversion in its window, blinking off the
// host's clock. The loop asks it when it next blinks and lets it blink when due.
// Painting hides it around BeginPaint and EndPaint so it never smears.
#pragma once

#include <cstdint>

#include "platform/user.h"

namespace platform::user {

class Caret {
public:
    static constexpr uint64_t kBlinkMs = 530;

    BOOL create(HWND hwnd, int width, int height);
    BOOL destroy();
    BOOL set_pos(int x, int y);
    BOOL show(HWND hwnd);
    BOOL hide(HWND hwnd);
    HWND owner() const { return owner_; }

    // When the next blink is due; UINT64_MAX when it does not blink.
    uint64_t next_blink() const;
    void blink_if_due(uint64_t now);
    // Painting: the caret leaves the window's pixels and comes back afterwards.
    void suspend(HWND hwnd);
    void resume(HWND hwnd);

private:
    void toggle();
    bool visible() const { return owner_ && hide_count_ == 0; }

    HWND owner_ = 0;
    int width_ = 0, height_ = 0;
    int x_ = 0, y_ = 0;
    int hide_count_ = 1;  // a new caret starts hidden
    bool drawn_ = false;
    uint64_t next_ = 0;
};

}  // namespace platform::user
