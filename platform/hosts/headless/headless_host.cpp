/*
 * Fills a Host with pointers to this object's own members, so the result is usable only while this
 * object lives.
 */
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

}  // namespace platform::host::headless
