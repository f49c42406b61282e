/*
 * Measures a font on the screen's device context and scales template units by the result.
 */
#include "platform/user/core/dialog_units.h"

#include "platform/gdi.h"

namespace platform::user {

namespace {

// value * numerator / denominator, rounded half away from zero as the old
// platform's scaling did.
int scale(int value, int numerator, int denominator) {
    // The product is taken in 64 bits so that it cannot overflow. Two units at width 7 give (14 +
    // 2) / 4 = 4, and minus two give -4.
    long long p = static_cast<long long>(value) * numerator;
    long long half = denominator / 2;
    return static_cast<int>(p >= 0 ? (p + half) / denominator : -((-p + half) / denominator));
}

}  // namespace

DialogUnits DialogUnits::of_font(HFONT font) {
    HDC hdc = GetDC(0);
    HGDIOBJ old = SelectObject(hdc, font ? font : GetStockObject(SYSTEM_FONT));
    TEXTMETRIC tm{};
    GetTextMetrics(hdc, &tm);
    SelectObject(hdc, old);
    ReleaseDC(0, hdc);
    // If the metrics cannot be read, tm stays zero and the floor of 1 applies.
    return {tm.tmAveCharWidth > 0 ? tm.tmAveCharWidth : 1, tm.tmHeight > 0 ? tm.tmHeight : 1};
}

int DialogUnits::x_pixels(int units) const { return scale(units, char_width, 4); }
int DialogUnits::y_pixels(int units) const { return scale(units, char_height, 8); }

RECT DialogUnits::to_pixels(const RECT& u) const {
    return {x_pixels(u.left), y_pixels(u.top), x_pixels(u.right), y_pixels(u.bottom)};
}

}  // namespace platform::user
