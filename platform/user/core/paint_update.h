// Painting a window's update region: `draw` gets the device context between
// BeginPaint and EndPaint. What every control's WM_PAINT does.
#pragma once

#include "platform/user.h"

namespace platform::user {

template <class Draw>
void paint_update(HWND hwnd, Draw&& draw) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    draw(hdc);
    EndPaint(hwnd, &ps);
}

}  // namespace platform::user
