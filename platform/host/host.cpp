/*
 * Reads and replaces the host through the current kernel task, which holds it.
 */
#include "platform/host/host.h"

#include "platform/kernel/task.h"

namespace platform::host {

Host& current() { return kernel::Task::current().host(); }

void install(const Host& host) { kernel::Task::current().install_host(host); }

}  // namespace platform::host
