#include "platform/hosts/sdl/x11_popup_mapping.h"

#include <SDL2/SDL_syswm.h>
#include <dlfcn.h>

namespace platform::host::sdl {

namespace {

using WindowCall = int (*)(Display*, Window);
using Flush = int (*)(Display*);

// Calls Xlib's `name` on the window's X window; false when it cannot.
bool call_on_window(SDL_Window* window, const char* name) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    // Xlib comes with SDL, which links it; the program itself does not.
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (xlib == nullptr) return false;
    auto call = reinterpret_cast<WindowCall>(dlsym(xlib, name));
    auto flush = reinterpret_cast<Flush>(dlsym(xlib, "XFlush"));
    bool done = call != nullptr && flush != nullptr;
    if (done) {
        call(info.info.x11.display, info.info.x11.window);
        flush(info.info.x11.display);
    }
    dlclose(xlib);
    return done;
}

}  // namespace

bool X11PopupMapping::show(SDL_Window* window) { return call_on_window(window, "XMapRaised"); }

bool X11PopupMapping::hide(SDL_Window* window) { return call_on_window(window, "XUnmapWindow"); }

}  // namespace platform::host::sdl
