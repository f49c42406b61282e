// SDL's video subsystem for the lifetime of the sdl host, set up for a desktop
// program of small fixed windows: the screen saver allowed, a click that activates
// a window also reaching it, closing the last window not ending the program (the
// program decides that), window pixels presented without a renderer in between.
#pragma once

namespace platform::host::sdl {

class SdlSession {
public:
    // Throws std::runtime_error with the reason when there is no display: SDL
    // opens none, or only one of its drivers without a screen that nobody asked for.
    SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
    ~SdlSession();
};

}  // namespace platform::host::sdl
