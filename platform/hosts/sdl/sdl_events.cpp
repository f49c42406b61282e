#include "platform/hosts/sdl/sdl_events.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <climits>

#include "platform/hosts/sdl/display_scale.h"

namespace platform::host::sdl {

SdlEvents::SdlEvents(int scale) : wake_type_(SDL_RegisterEvents(1)), translator_(scale, wake_type_), scale_(scale) {}

// Asking the display for what it sent is a system call (SDL makes eight of
// them), and the loop looks many times in a row while it works (a tick and its
// paints look a dozen times): once a millisecond is soon enough, and on X11
// only when the connection has something. Wakes and the events already taken
// in are in SDL's queue without it.
void SdlEvents::pump(bool always) {
    const Uint64 now = SDL_GetTicks64();
    if (!always && now == pumped_at_) return;
    pumped_at_ = now;
    if (!always && x11_.ready() && !x11_.pending()) return;
    SDL_PumpEvents();
}

bool SdlEvents::take_queued(Event& out) {
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1)
        if (take(event, out)) return true;
    return false;
}

bool SdlEvents::poll(Event& out) {
    pump(false);
    return take_queued(out);
}

bool SdlEvents::wait(Event& out, uint64_t deadline_ms) {
    if (x11_.ready()) return wait_on_x11(out, deadline_ms);
    for (;;) {
        SDL_Event event;
        int got = wait_for(event, deadline_ms);
        if (got == 1 && take(event, out)) return true;
        // SDL may return a little early on a timeout: wait on until the deadline.
        if (got != 1 && deadline_ms != UINT64_MAX && SDL_GetTicks64() >= deadline_ms) return false;
        if (got < 0) return false;
    }
}

// A timeout brings nothing from the display, and SDL is not asked then.
bool SdlEvents::wait_on_x11(Event& out, uint64_t deadline_ms) {
    for (;;) {
        if (take_queued(out)) return true;
        const Uint64 now = SDL_GetTicks64();
        if (deadline_ms != UINT64_MAX && now >= deadline_ms) return false;
        const int timeout =
            deadline_ms == UINT64_MAX ? -1 : static_cast<int>(std::min<uint64_t>(deadline_ms - now, INT_MAX));
        if (x11_.wait(timeout)) pump(true);
    }
}

// 1 with an event, 0 on a timeout, -1 when SDL's queue failed.
int SdlEvents::wait_for(SDL_Event& event, uint64_t deadline_ms) {
    if (deadline_ms == UINT64_MAX) return SDL_WaitEvent(&event) ? 1 : -1;
    uint64_t now = SDL_GetTicks64();
    if (now >= deadline_ms) return SDL_PollEvent(&event) ? 1 : 0;
    int timeout = static_cast<int>(std::min<uint64_t>(deadline_ms - now, INT_MAX));
    return SDL_WaitEventTimeout(&event, timeout) ? 1 : 0;
}

bool SdlEvents::take(const SDL_Event& event, Event& out) {
    // Cleared before the core sees the wake, so that a wake from another thread
    // after this point queues a new event instead of being lost.
    if (event.type == wake_type_) wake_queued_ = false;
    if (event.type >= SDL_DROPFILE && event.type <= SDL_DROPCOMPLETE) return take_drop(event.drop, out);
    return translator_.translate(event, out);
}

// SDL hands a drop over file by file between its begin and its end; the core
// gets it whole, at the pointer.
bool SdlEvents::take_drop(const SDL_DropEvent& drop, Event& out) {
    if (drop.type == SDL_DROPBEGIN) dropped_.clear();
    if (drop.file) {
        if (drop.type == SDL_DROPFILE) dropped_.emplace_back(drop.file);
        SDL_free(drop.file);
    }
    if (drop.type != SDL_DROPCOMPLETE || dropped_.empty()) return false;
    out = Event{};
    out.type = EventType::Drop;
    out.window = drop.windowID;
    int mouse_x = 0, mouse_y = 0, window_x = 0, window_y = 0;
    SDL_GetGlobalMouseState(&mouse_x, &mouse_y);
    if (SDL_Window* window = SDL_GetWindowFromID(drop.windowID)) SDL_GetWindowPosition(window, &window_x, &window_y);
    out.x = to_logical(mouse_x - window_x, scale_);
    out.y = to_logical(mouse_y - window_y, scale_);
    out.files = std::move(dropped_);
    dropped_.clear();
    return true;
}

void SdlEvents::wake() {
    if (wake_queued_.exchange(true)) return;
    SDL_Event event{};
    event.type = wake_type_;
    if (SDL_PushEvent(&event) != 1) wake_queued_ = false;
    x11_.wake();
}

}  // namespace platform::host::sdl
