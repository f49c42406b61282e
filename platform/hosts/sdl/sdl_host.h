// The real desktop host: SDL's video subsystem, the display, the events, the
// clock, the sound devices and the accessibility bus, put together and handed out
// as a platform::host::Host. It lives as long as the program runs. The beep sounds
// through the sound output, and the sound devices' worker wakes the loop.
#pragma once

#include "platform/host/host.h"
#include "platform/hosts/sdl/atspi_service.h"
#include "platform/hosts/sdl/sdl_audio_input.h"
#include "platform/hosts/sdl/sdl_audio_output.h"
#include "platform/hosts/sdl/sdl_audio_worker.h"
#include "platform/hosts/sdl/sdl_clock.h"
#include "platform/hosts/sdl/sdl_display.h"
#include "platform/hosts/sdl/sdl_events.h"
#include "platform/hosts/sdl/sdl_session.h"

namespace platform::host::sdl {

class SdlHost {
public:
    // Throws std::runtime_error when there is no display. The scale comes from the
    // screen's DPI unless SONATINE_SCALE names one.
    SdlHost();

    // The host for install().
    Host host();

private:
    static int screen_scale();

    SdlSession session_;
    SdlDisplay display_;
    SdlEvents events_;
    SdlClock clock_;
    // The devices go before their worker, and the worker before the events it wakes.
    SdlAudioWorker audio_worker_;
    SdlAudioOutput audio_out_;
    SdlAudioInput audio_in_;
    AtspiService accessibility_{[this] { events_.wake(); }};  // last: its threads wake the events
};

}  // namespace platform::host::sdl
