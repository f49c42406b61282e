// The integer scale of the sdl host: how many screen pixels stand for one logical
// pixel in each direction. Only whole factors are used, so that the platform's
// pixel-exact drawing stays crisp when enlarged. This file only chooses the
// factor; SdlDisplay and the event translation apply it.
#pragma once

namespace platform::host::sdl {

constexpr int kMaxScale = 3;

// The factor for a screen of `dpi` dots per inch (0 or less: unknown), unless
// `override_text` (the SONATINE_SCALE variable, may be null) names a factor from
// 1 to kMaxScale, which then wins.
int choose_scale(const char* override_text, float dpi);

// Screen pixels back to logical ones. Rounds towards negative infinity, so that a
// captured mouse left of or above the window stays outside it.
int to_logical(int screen_pixels, int scale);

}  // namespace platform::host::sdl
