// Small drawing targets for the graphics tests: memory contexts with a bitmap of
// a chosen depth, and a window-like surface.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi.h"

namespace gdi_test {

// A memory context with its own bitmap of the given depth, freed on scope exit.
struct MemoryTarget {
    HDC dc = 0;
    HBITMAP bitmap = 0;
    HGDIOBJ previous = 0;
    MemoryTarget(int width, int height, int bits) {
        dc = CreateCompatibleDC(0);
        bitmap = CreateBitmap(width, height, 1, static_cast<UINT>(bits), nullptr);
        previous = SelectObject(dc, bitmap);
    }
    ~MemoryTarget() {
        SelectObject(dc, previous);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    MemoryTarget(const MemoryTarget&) = delete;
    MemoryTarget& operator=(const MemoryTarget&) = delete;
};

inline COLORREF bit_colour(int bit) { return bit ? RGB(255, 255, 255) : RGB(0, 0, 0); }

}  // namespace gdi_test
