#include "platform/host/host.h"

namespace platform::host {

namespace {

// The one host in use. A Host is a set of borrowed interfaces: whoever installs it
// owns them and installs another (or an empty Host) before they go away.
Host& installed() {
    static Host host;
    return host;
}

unsigned& installations() {
    static unsigned count = 0;
    return count;
}

}  // namespace

Host& current() { return installed(); }

void install(const Host& host) {
    installed() = host;
    ++installations();
}

unsigned generation() { return installations(); }

}  // namespace platform::host
