// The library's 3-D look: the light grey face and the chiselled edges (a white
// highlight and a dark grey shadow) that its panels, buttons, check marks and
// icons are made of. Pure drawing on a DC in its own colours; it knows nothing
// of windows.
#pragma once

#include "platform/types.h"

namespace platform::controls {

struct Shade {
    static constexpr COLORREF kFace = 0x00C0C0C0;
    static constexpr COLORREF kHighlight = 0x00FFFFFF;
    static constexpr COLORREF kShadow = 0x00808080;
    static constexpr COLORREF kDark = 0x00000000;
};

class Chisel {
public:
    static void fill(HDC hdc, const RECT& r, COLORREF colour);
    // One-pixel lines; the end point is excluded.
    static void hline(HDC hdc, int x0, int x1, int y, COLORREF colour);
    static void vline(HDC hdc, int x, int y0, int y1, COLORREF colour);
    // `depth` rings of edge inside r: raised has the light on its top and left.
    static void raised(HDC hdc, const RECT& r, int depth);
    static void sunken(HDC hdc, const RECT& r, int depth);

private:
    static void ring(HDC hdc, const RECT& r, COLORREF top_left, COLORREF bottom_right);
};

}  // namespace platform::controls
