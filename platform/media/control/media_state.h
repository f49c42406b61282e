// What the media services keep for a task: the engine and device table over
// the installed host's sound devices, made on first use. Before another host is
// installed they close, devices and all, while the old host's devices are there.
#pragma once

#include <memory>

#include "platform/kernel/module_state.h"
#include "platform/media/control/media_service.h"

namespace platform::media {

struct MediaState : kernel::ModuleState {
    static constexpr kernel::Module kModule = kernel::Module::media;

    void host_changing() override { service.reset(); }

    std::unique_ptr<MediaService> service;
};

// Starts the media services on the current task.
void start();

}  // namespace platform::media
