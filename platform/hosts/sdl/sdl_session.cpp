#include "platform/hosts/sdl/sdl_session.h"

#include <SDL2/SDL.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/hosts/sdl/x11_error_handlers.h"

namespace platform::host::sdl {

SdlSession::SdlSession() {
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The window's own framebuffer: exact pixels, and nothing of a GPU kept busy.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    X11ErrorHandlers::install();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot open the display: ") + SDL_GetError());
    }
    // With no display to open, SDL falls back to a driver without a screen, on
    // which the program would run with windows that nobody can see or close.
    // Such a driver is used only when it is asked for by name (as tests do).
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy") && !(asked && *asked)) {
        SDL_Quit();
        throw std::runtime_error(
            "cannot open the display: no X11 or Wayland display answers (DISPLAY, WAYLAND_DISPLAY)");
    }
    SDL_StartTextInput();
}

SdlSession::~SdlSession() {
    SDL_StopTextInput();
    SDL_Quit();
}

}  // namespace platform::host::sdl
