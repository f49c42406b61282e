/*
 * Picks the scale from the override or the screen's density, and maps screen coordinates back by
 * it.
 */
#include "platform/hosts/sdl/display_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform::host::sdl {

namespace {

constexpr float kBaseDpi = 96.0f;

int parse_override(const char* text) {
    if (text == nullptr || *text == '\0') return 0;
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    // "2x" stops at the x and "4" is too large: both give 0, which leaves the choice to the dpi.
    if (*end != '\0' || value < 1 || value > kMaxScale) return 0;
    return static_cast<int>(value);
}

}  // namespace

int choose_scale(const char* override_text, float dpi) {
    if (int chosen = parse_override(override_text)) return chosen;
    // Written as a negation so that NaN also gives 1.
    if (!(dpi > 0.0f)) return 1;
    // 144 dpi is 1.5 and rounds to 2.
    return std::clamp(static_cast<int>(std::lround(dpi / kBaseDpi)), 1, kMaxScale);
}

int to_logical(int screen_pixels, int scale) {
    int quotient = screen_pixels / scale;
    // Division truncates: -3 at scale 2 gives -1, remainder -1, so -2.
    return (screen_pixels % scale < 0) ? quotient - 1 : quotient;
}

}  // namespace platform::host::sdl
