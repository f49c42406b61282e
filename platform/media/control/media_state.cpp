/*
 * Registers the task's media state and builds the service inside it when control() is first
 * called.
 */
#include "platform/media/control/media_state.h"

#include "platform/kernel/host_in_use.h"

namespace platform::media {

void start() { kernel::start_module(kernel::Module::media, std::make_unique<MediaState>()); }

// The reference lasts until the host changes; the next call then builds a new service over the new
// host.
MediaControl& control() {
    std::unique_ptr<MediaService>& service = kernel::state_of<MediaState>().service;
    if (!service) service = std::make_unique<MediaService>(kernel::host());
    return service->control();
}

}  // namespace platform::media
