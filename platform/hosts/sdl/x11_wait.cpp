#include "platform/hosts/sdl/x11_wait.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <dlfcn.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace platform::host::sdl {

namespace {

// Xlib's QueuedAlready: what it has read, without reading more.
constexpr int kQueuedAlready = 0;
// SDL numbers windows from 1; the program's first ones are among these.
constexpr Uint32 kWindowIdsTried = 64;
// A program without a window on X11 after this many waits uses SDL's.
constexpr int kMaxTries = 1000;

}  // namespace

X11Wait::X11Wait() { wake_fd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC); }

X11Wait::~X11Wait() {
    if (wake_fd_ >= 0) close(wake_fd_);
}

bool X11Wait::ready() {
    if (display_) return true;
    if (wake_fd_ < 0 || tries_ >= kMaxTries) return false;
    ++tries_;
    return find_connection();
}

bool X11Wait::find_connection() {
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; id <= kWindowIdsTried && !window; ++id) window = SDL_GetWindowFromID(id);
    if (!window) return false;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        tries_ = kMaxTries;
        return false;
    }
    // Xlib stays loaded while SDL's video runs, which outlives every wait.
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    auto connection = xlib ? reinterpret_cast<int (*)(_XDisplay*)>(dlsym(xlib, "XConnectionNumber")) : nullptr;
    events_queued_ = xlib ? reinterpret_cast<int (*)(_XDisplay*, int)>(dlsym(xlib, "XEventsQueued")) : nullptr;
    flush_ = xlib ? reinterpret_cast<int (*)(_XDisplay*)>(dlsym(xlib, "XFlush")) : nullptr;
    if (xlib) dlclose(xlib);
    if (!connection || !events_queued_ || !flush_) {
        tries_ = kMaxTries;
        return false;
    }
    display_ = info.info.x11.display;
    x_fd_ = connection(display_);
    return true;
}

bool X11Wait::wait(int timeout_ms) {
    if (events_queued_(display_, kQueuedAlready) > 0) return true;
    // What SDL asked of the server goes out before the wait, as its own wait does.
    flush_(display_);
    pollfd fds[2] = {{x_fd_, POLLIN, 0}, {wake_fd_, POLLIN, 0}};
    const int ready = poll(fds, 2, timeout_ms);
    if (ready > 0 && (fds[1].revents & POLLIN)) {
        uint64_t count;
        [[maybe_unused]] ssize_t n = read(wake_fd_, &count, sizeof count);
    }
    return ready != 0;
}

bool X11Wait::pending() {
    if (events_queued_(display_, kQueuedAlready) > 0) return true;
    pollfd fd{x_fd_, POLLIN, 0};
    return poll(&fd, 1, 0) != 0;
}

void X11Wait::wake() {
    if (wake_fd_ < 0) return;
    uint64_t one = 1;
    [[maybe_unused]] ssize_t n = write(wake_fd_, &one, sizeof one);
}

}  // namespace platform::host::sdl
