// Failures that a test plans for the media services: the nth time from now that
// a command is sent (an open, or any command to an open device), it fails with
// the planned error before it reaches the device, as a device in trouble would
// answer. Nothing else plans failures; a plan is used up once it has struck.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/media.h"

namespace platform::media {

class FaultPlan {
public:
    void fail(UINT command, MCIERROR error, unsigned nth);
    // The error planned for this sending of the command, or 0.
    MCIERROR take(UINT command);
    // Planned failures that have not struck yet.
    size_t left() const { return faults_.size(); }

private:
    struct Fault {
        UINT command;
        MCIERROR error;
        unsigned calls_left;
    };
    std::vector<Fault> faults_;
};

}  // namespace platform::media
