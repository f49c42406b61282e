#include "platform/hosts/headless/headless_host.h"

namespace platform::host::headless {

Host HeadlessHost::interfaces() {
    Host host;
    host.display = &display_;
    host.events = &events_;
    host.clock = &clock_;
    host.audio_out = &audio_out_;
    host.audio_in = &audio_in_;
    host.accessibility = &accessibility_;
    return host;
}

void HeadlessHost::install() { platform::host::install(interfaces()); }

HeadlessHost::~HeadlessHost() {
    // The core must not reach a host that no longer exists.
    if (current().display == &display_) platform::host::install(Host{});
}

}  // namespace platform::host::headless
