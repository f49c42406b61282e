#include "platform/hosts/sdl/sdl_session.h"

#include <SDL2/SDL.h>

#include <stdexcept>
#include <string>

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
    SDL_StartTextInput();
}

SdlSession::~SdlSession() {
    SDL_StopTextInput();
    SDL_Quit();
}

}  // namespace platform::host::sdl
