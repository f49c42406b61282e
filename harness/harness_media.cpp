/*
 * Hands planned media failures to the media control service and counts those still waiting; the
 * Harness keeps no copy.
 */
#include "harness/harness.h"

#include "platform/media/control/media_service.h"

namespace platform::harness {

void Harness::fail_media_command(UINT command, MCIERROR error, unsigned nth) {
    media::control().faults().fail(command, error, nth);
}

size_t Harness::media_failures_left() const { return media::control().faults().left(); }

}  // namespace platform::harness
