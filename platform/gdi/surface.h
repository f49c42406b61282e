// The bridge from the window manager to the graphics core: a window's device
// context draws into the frame of its top-level window, shifted to the window's
// origin and clipped to the pixels the window may touch.
#pragma once

#include <cstdint>

#include "platform/gdi/region.h"
#include "platform/types.h"

namespace platform::gdi {

// A top-level window's frame: 32-bit pixels 0x00RRGGBB, stride = width.
struct Surface {
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
};

// A device context on `surface` whose logical (0,0) is at (originX, originY) of the
// surface; drawing is clipped to `clip`, given in surface coordinates. Freed with
// DeleteDC (ReleaseDC and EndPaint do that). Every pixel written is added to the
// surface's dirty region, which take_dirty hands to the window manager.
HDC create_surface_dc(const Surface& surface, int originX, int originY, const Region& clip);

// The pixels of a frame drawn through its device contexts since the last call,
// in surface coordinates; the window manager presents them and the region starts
// empty again. forget_surface drops the record when a frame is freed or replaced.
Region take_dirty(const uint32_t* surface_pixels);
void forget_surface(const uint32_t* surface_pixels);

// The window that a DC was made for, kept by the window manager (0 for memory DCs).
void set_dc_window(HDC hdc, HWND hwnd);
HWND dc_window(HDC hdc);

}  // namespace platform::gdi
