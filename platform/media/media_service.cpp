#include "platform/media/media_service.h"

#include <memory>

#include "platform/host/host.h"
#include "platform/media.h"
#include "platform/user.h"
#include "platform/user/core/loop_hooks.h"

namespace platform::media {

namespace {

struct Service {
    unsigned host_generation = host::generation();
    AudioEngine engine;
    MediaControl control;

    Service(host::AudioOutput* out, host::AudioInput* in)
        : engine(out, in, [] {
              if (host::Events* events = host::current().events)
                  events->wake();
          }),
          control(engine, [](HWND window, WPARAM code, MCIDEVICEID device) {
              PostMessage(window, MM_MCINOTIFY, code, MAKELONG(device, 0));
          })
    {
    }
};

// The platform's table of media services: one for the installed host. At exit
// the host may already be gone, so its sound devices are not touched then.
struct ServiceSlot {
    std::unique_ptr<Service> service;
    ~ServiceSlot()
    {
        if (service)
            service->engine.abandon();
    }
};

std::unique_ptr<Service>& current_service()
{
    static ServiceSlot slot;
    return slot.service;
}

}  // namespace

MediaControl& media_service()
{
    std::unique_ptr<Service>& service = current_service();
    host::Host& host = host::current();
    if (!service || service->host_generation != host::generation()) {
        // The old host and its sound devices are gone: the old devices close
        // without touching them.
        if (service)
            service->engine.abandon();
        service.reset();
        service = std::make_unique<Service>(host.audio_out, host.audio_in);
        static int hook = user::add_wake_handler([] {
            if (current_service())
                current_service()->control.poll();
        });
        (void)hook;
    }
    return service->control;
}

}  // namespace platform::media
