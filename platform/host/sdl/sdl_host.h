// The real desktop host: SDL's video subsystem, the display, the events and the
// clock, put together and handed out as a platform::host::Host. Sound out and in
// are the media services' classes (SdlAudioOutput, SdlAudioInput in sdl_audio*),
// given to the host by whoever builds it.
#pragma once

#include "platform/host/host.h"
#include "platform/host/sdl/sdl_clock.h"
#include "platform/host/sdl/sdl_display.h"
#include "platform/host/sdl/sdl_events.h"
#include "platform/host/sdl/sdl_session.h"

namespace platform::host::sdl {

class SdlHost {
public:
    // Throws std::runtime_error when there is no display. The scale comes from the
    // screen's DPI unless SONATINE_SCALE names one.
    SdlHost();

    // The host for install(); audio_out and audio_in are those given (may be null).
    Host host(AudioOutput* audio_out, AudioInput* audio_in);

private:
    static int screen_scale();

    SdlSession session_;
    SdlDisplay display_;
    SdlEvents events_;
    SdlClock clock_;
};

}  // namespace platform::host::sdl
