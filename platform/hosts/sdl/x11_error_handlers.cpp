#include "platform/hosts/sdl/x11_error_handlers.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace platform::host::sdl {

namespace {

using SetErrorHandler = XErrorHandler (*)(XErrorHandler);
using SetIOErrorHandler = XIOErrorHandler (*)(XIOErrorHandler);

// Xlib calls a plain function, so the handler it replaced has to be kept here.
XErrorHandler previous_handler = nullptr;

int drop_wake_up_to_gone_window(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
    return previous_handler ? previous_handler(display, error) : 0;
}

int display_lost(Display*) {
    std::fputs("sonatine: the connection to the display was lost\n", stderr);
    std::_Exit(1);
}

}  // namespace

void X11ErrorHandlers::install() {
    if (previous_handler != nullptr) return;
    // Xlib comes with SDL, which links it; the program itself does not.
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (xlib == nullptr) return;
    if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(xlib, "XSetErrorHandler")))
        previous_handler = set(&drop_wake_up_to_gone_window);
    if (auto set_io = reinterpret_cast<SetIOErrorHandler>(dlsym(xlib, "XSetIOErrorHandler"))) set_io(&display_lost);
    dlclose(xlib);
}

}  // namespace platform::host::sdl
