// DrawText: lines split at line breaks (and at spaces with DT_WORDBREAK),
// aligned left, centred or right in a rectangle, centred vertically for a single
// line, '&' mnemonics underlined ("&&" is a literal '&') unless DT_NOPREFIX, and
// DT_CALCRECT measuring without drawing.
#pragma once

#include <string>
#include <vector>

#include "platform/gdi/device_context.h"

namespace platform::gdi {

class TextLayout {
public:
    // Returns the height of the text drawn (or measured).
    static int draw(DeviceContext& dc, const char* text, int count, RECT& rect, UINT format);

private:
    struct Line {
        std::string text;
        int mnemonic = -1;  // index of the underlined character in text
    };
    static Line strip_prefixes(const std::string& text, UINT format);
    struct Piece {
        size_t start;  // where the line begins in the text
        std::string text;
    };
    static std::vector<Piece> split(const DeviceContext& dc, const std::string& text, int width, UINT format);
};

}  // namespace platform::gdi
