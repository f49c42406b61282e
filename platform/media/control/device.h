// One open media device, as the device table holds it. The command dispatcher
// (MediaControl) parses flags and records and keeps the notices; a device only
// does what a command means for its kind of media. Times are milliseconds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/media.h"

namespace platform::media {

class Device {
public:
    virtual ~Device() = default;

    // Plays from `from` (else the current position) to `to` (else the end).
    virtual MCIERROR play(std::optional<uint32_t> from, std::optional<uint32_t> to) = 0;
    virtual MCIERROR pause() = 0;
    virtual MCIERROR resume() = 0;
    virtual MCIERROR stop() = 0;
    // Stops and moves to `ms`.
    virtual MCIERROR seek(uint32_t ms) = 0;
    virtual MCIERROR cue() { return 0; }
    virtual MCIERROR record() { return MCIERR_UNSUPPORTED_FUNCTION; }
    virtual MCIERROR save(const std::string&) { return MCIERR_UNSUPPORTED_FUNCTION; }
    // What went wrong on its own since the last call (sound lost while
    // recording, a file that could no longer be read while it played), once:
    // the next status query answers with it, so that a program that watches
    // the position tells the user.
    virtual MCIERROR problem() { return 0; }
    // Writes out now what its background writing holds, as that would soon.
    virtual void catch_up() {}

    virtual uint32_t length_ms() = 0;
    virtual uint32_t position_ms() = 0;
    virtual DWORD mode() = 0;

    enum class Outcome { None, Ended, Failed };
    // Loop thread, on every wake: takes up what the audio thread did. Ended or
    // Failed once for each play that reached its end or could not go on.
    virtual Outcome poll() = 0;
};

}  // namespace platform::media
