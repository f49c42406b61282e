// Turns SDL's events into the host's events: window identifiers, logical pixels,
// the platform's key codes and modifier bits. Events that the platform has no use
// for (joystick, audio device, a window being shown...) translate to nothing.
// Apart from the keyboard's modifier state, which a mouse event lacks, it reads
// nothing of SDL's, so that it can be checked with made-up events.
#pragma once

#include <SDL2/SDL_events.h>

#include "platform/host/host.h"

namespace platform::host::sdl {

class EventTranslator {
public:
    // `wake_type` is the registered SDL event type that Events::wake pushes.
    EventTranslator(int scale, Uint32 wake_type);

    // False when `in` means nothing to the platform; `out` is then unspecified.
    bool translate(const SDL_Event& in, Event& out) const;

private:
    bool translate_window(const SDL_WindowEvent& in, Event& out) const;
    bool translate_button(const SDL_MouseButtonEvent& in, Event& out) const;
    bool translate_wheel(const SDL_MouseWheelEvent& in, Event& out) const;
    bool translate_key(const SDL_KeyboardEvent& in, Event& out) const;
    void set_point(Event& out, int x, int y) const;

    int scale_;
    Uint32 wake_type_;
};

}  // namespace platform::host::sdl
