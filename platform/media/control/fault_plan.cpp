/*
 * Keeps a list of countdowns, one for each planned failure, and lowers those of a command each
 * time take() is asked about it.
 */
#include "platform/media/control/fault_plan.h"

namespace platform::media {

void FaultPlan::fail(UINT command, MCIERROR error, unsigned nth) {
    faults_.push_back({command, error, nth == 0 ? 1 : nth});
}

MCIERROR FaultPlan::take(UINT command) {
    MCIERROR struck = 0;
    for (auto it = faults_.begin(); it != faults_.end();) {
        // The command is compared first, so other commands leave the countdown alone. Two faults
        // due on the same call are both used up, and the one planned first gives the error.
        if (it->command == command && --it->calls_left == 0) {
            if (struck == 0) struck = it->error;
            it = faults_.erase(it);
        } else {
            ++it;
        }
    }
    return struck;
}

}  // namespace platform::media
