// The pixels that the graphics render into memory: a whole frame, an icon, a
// decoded PNG. The hosts present and show these; they do not make them.
#pragma once

#include <cstdint>
#include <vector>

namespace platform::gdi {

// 32-bit pixels 0x00RRGGBB, rows top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

}  // namespace platform::gdi
