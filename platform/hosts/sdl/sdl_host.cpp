/*
 * Assembles the host's parts, passing one scale to the display, the events and accessibility; the
 * Host it hands out points into this object and must not outlive it.
 */
#include "platform/hosts/sdl/sdl_host.h"

#include <SDL2/SDL_video.h>

#include <cstdlib>

#include "platform/hosts/sdl/display_scale.h"

namespace platform::host::sdl {

// display_ gets a callback to audio_out_, which is built later, so it must not beep during
// construction.
SdlHost::SdlHost()
    : display_(screen_scale(), [this] { audio_out_.beep(); }),
      events_(display_.scale()),
      audio_worker_([this] { events_.wake(); }),
      audio_out_(audio_worker_),
      audio_in_(audio_worker_) {
    accessibility_.set_scale(display_.scale());
}

// Reads the first screen's DPI: the program's windows open there.
int SdlHost::screen_scale() {
    float dpi = 0.0f;
    if (SDL_GetDisplayDPI(0, nullptr, &dpi, nullptr) != 0) dpi = 0.0f;
    return choose_scale(std::getenv("SONATINE_SCALE"), dpi);
}

Host SdlHost::host() { return Host{&display_, &events_, &clock_, &audio_out_, &audio_in_, &accessibility_}; }

}  // namespace platform::host::sdl
