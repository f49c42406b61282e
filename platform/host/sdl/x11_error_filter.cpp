#include "platform/host/sdl/x11_error_filter.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <dlfcn.h>

namespace platform::host::sdl {

namespace {

using SetErrorHandler = XErrorHandler (*)(XErrorHandler);

// Xlib calls a plain function, so the handler it replaced has to be kept here.
XErrorHandler previous_handler = nullptr;

int filter(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
    return previous_handler ? previous_handler(display, error) : 0;
}

}  // namespace

void X11ErrorFilter::install() {
    if (previous_handler != nullptr) return;
    // Xlib comes with SDL, which links it; the program itself does not.
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (xlib == nullptr) return;
    if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(xlib, "XSetErrorHandler"))) previous_handler = set(&filter);
    dlclose(xlib);
}

}  // namespace platform::host::sdl
