// Pixels in memory, as the graphics render them and the hosts present them: a
// whole frame, an icon, a decoded PNG. The hosts show these; they do not make them.
#pragma once

#include <cstdint>
#include <vector>

namespace platform::host {

// 32-bit pixels 0x00RRGGBB, rows top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

}  // namespace platform::host
