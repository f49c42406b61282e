/*
 * Reads time from SDL's 64-bit millisecond counter, free of 32-bit wraparound.
 */
#include "platform/hosts/sdl/sdl_clock.h"

#include <SDL2/SDL_timer.h>

namespace platform::host::sdl {

uint64_t SdlClock::now_ms() const { return SDL_GetTicks64(); }

}  // namespace platform::host::sdl
