// The host the task runs on, installed at start: the sdl host by the program's
// start-up, the headless host by the test harness. A Host is a set of borrowed
// interfaces: whoever installs it owns them, and installs another (or an empty
// Host) or ends the task before they go. Installing another first lets every
// module close what it opened on the old one's devices.
#pragma once

#include "platform/host/host.h"

namespace platform::kernel {

host::Host& host();
void install_host(const host::Host& host);

}  // namespace platform::kernel
