// Text through the font engine: glyphs in the text colour, the cell or a given
// rectangle filled with the background colour, clipping to a rectangle, a spacing
// array, underline and strike-out, extents and metrics. Line layout (DrawText)
// lives in TextLayout.
#pragma once

#include "platform/gdi/device_context.h"

namespace platform::gdi {

class TextPainter {
public:
    static bool ext_text_out(DeviceContext& dc, int x, int y, UINT options, const RECT* rect, const char* text,
                             int count, const int* dx);
    static SIZE extent(const DeviceContext& dc, const char* text, int count);
    static TEXTMETRIC metrics(const DeviceContext& dc);
    // A one-pixel line under characters [from, to) of a string drawn at (x, y).
    static void underline(DeviceContext& dc, int x, int y, const char* text, int from, int to);

private:
    static int advance_sum(const DeviceContext& dc, const char* text, int count, const int* dx);
};

}  // namespace platform::gdi
