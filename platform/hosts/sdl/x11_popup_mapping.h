// Shows and hides a popup window (a menu, a dropped list) under X without moving
// the keyboard focus. With no window manager, SDL_ShowWindow gives every window
// it shows the X focus; a popup that takes it drags SDL's keyboard state through
// a loss and a gain of focus, which releases and presses again the keys that are
// held (the Alt of Alt+F), and leaves the focus on no window at all once the
// popup is destroyed. Mapping the window directly keeps the focus where it is.
// Elsewhere (another video driver, no Xlib in the process) it does nothing and
// says so, and the caller shows the window through SDL.
#pragma once

#include <SDL2/SDL_video.h>

namespace platform::host::sdl {

class X11PopupMapping {
public:
    // True when the window was mapped or unmapped here.
    static bool show(SDL_Window* window);
    static bool hide(SDL_Window* window);
};

}  // namespace platform::host::sdl
