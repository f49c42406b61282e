#include "platform/hosts/headless/virtual_clock.h"

namespace platform::host::headless {

void VirtualClock::advance_to(uint64_t ms) {
    if (ms <= now_) return;
    // The devices see the interval before the clock shows its end, so a callback
    // that runs during it belongs to the time it covers.
    out_.advance(now_, ms);
    in_.advance(now_, ms);
    now_ = ms;
}

}  // namespace platform::host::headless
