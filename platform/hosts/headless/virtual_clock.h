// The headless host's clock: virtual milliseconds that move only when the test
// harness (or a waiting loop with a time budget) tells them to. Moving the clock
// first lets the virtual sound devices consume and supply the frames of the
// interval, so audio stays in step with timers. It never reads the wall clock.
#pragma once

#include <cstdint>

#include "platform/hosts/headless/virtual_audio.h"
#include "platform/host/host.h"

namespace platform::host::headless {

class VirtualClock : public Clock {
public:
    VirtualClock(VirtualAudioOutput& out, VirtualAudioInput& in) : out_(out), in_(in) {}

    uint64_t now_ms() const override { return now_; }

    // Moves the clock forward to `ms`, advancing the output and then the input
    // over the interval. A time at or before now does nothing: time never runs back.
    void advance_to(uint64_t ms);

private:
    VirtualAudioOutput& out_;
    VirtualAudioInput& in_;
    uint64_t now_ = 0;
};

}  // namespace platform::host::headless
