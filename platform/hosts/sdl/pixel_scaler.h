// Copies a rectangle of a frame into a 32-bit target, each logical pixel becoming
// a square of scale x scale target pixels (nearest neighbour, no smoothing), so
// that the platform's pixel-exact drawing stays crisp on a high-DPI screen.
#pragma once

#include <cstdint>

#include "platform/host/host.h"

namespace platform::host::sdl {

// `area` is in frame coordinates and must lie inside the frame; the target holds
// the scaled whole frame, `target_pitch` bytes per row, at least
// frame.width * scale pixels wide and frame.height * scale rows high.
void copy_scaled(const Image& frame, const Rect& area, int scale, uint32_t* target, int target_pitch);

// `area` cut to the rectangle (0, 0, width, height); width or height 0 when
// nothing is left.
Rect clip_to(const Rect& area, int width, int height);

}  // namespace platform::host::sdl
