/*
 * Answers every colour query from one constant table indexed by the COLOR_ constants; GetSysColor
 * forwards to the same lookup.
 */
#include "platform/gdi/system_colors.h"

#include <array>
#include <cstddef>

#include "platform/types.h"

namespace platform::gdi {

COLORREF SystemColors::colour(int index) {
    // Built on the first call and const from then on. COLOR_BTNHIGHLIGHT sets the size, so a
    // constant above it needs a larger array before it can have an entry. An index with no
    // assignment below stays 0, which is black.
    static const std::array<COLORREF, COLOR_BTNHIGHLIGHT + 1> scheme = [] {
        std::array<COLORREF, COLOR_BTNHIGHLIGHT + 1> c{};
        c[COLOR_SCROLLBAR] = RGB(192, 192, 192);
        c[COLOR_BACKGROUND] = RGB(0, 128, 128);
        c[COLOR_ACTIVECAPTION] = RGB(0, 0, 128);
        c[COLOR_INACTIVECAPTION] = RGB(255, 255, 255);
        c[COLOR_MENU] = RGB(255, 255, 255);
        c[COLOR_WINDOW] = RGB(255, 255, 255);
        c[COLOR_WINDOWFRAME] = RGB(0, 0, 0);
        c[COLOR_MENUTEXT] = RGB(0, 0, 0);
        c[COLOR_WINDOWTEXT] = RGB(0, 0, 0);
        c[COLOR_CAPTIONTEXT] = RGB(255, 255, 255);
        c[COLOR_ACTIVEBORDER] = RGB(192, 192, 192);
        c[COLOR_INACTIVEBORDER] = RGB(192, 192, 192);
        c[COLOR_APPWORKSPACE] = RGB(255, 255, 232);
        c[COLOR_HIGHLIGHT] = RGB(0, 0, 128);
        c[COLOR_HIGHLIGHTTEXT] = RGB(255, 255, 255);
        c[COLOR_BTNFACE] = RGB(192, 192, 192);
        c[COLOR_BTNSHADOW] = RGB(128, 128, 128);
        c[COLOR_GRAYTEXT] = RGB(128, 128, 128);
        c[COLOR_BTNTEXT] = RGB(0, 0, 0);
        c[COLOR_INACTIVECAPTIONTEXT] = RGB(0, 0, 0);
        c[COLOR_BTNHIGHLIGHT] = RGB(255, 255, 255);
        return c;
    }();
    // The range is tested on the signed index, before the cast: -1 as a size_t would be a huge
    // subscript.
    return index >= 0 && index < static_cast<int>(scheme.size()) ? scheme[static_cast<size_t>(index)] : 0;
}

}  // namespace platform::gdi

COLORREF GetSysColor(int index) { return platform::gdi::SystemColors::colour(index); }
