// The sdl host's Clock: real milliseconds since SDL started.
#pragma once

#include "platform/host/host.h"

namespace platform::host::sdl {

class SdlClock : public Clock {
public:
    uint64_t now_ms() const override;
};

}  // namespace platform::host::sdl
