/*
 * Fetches the generator from the current task on every call instead of keeping one here.
 */
#include "platform/dos/random.h"

#include "platform/kernel/task.h"

namespace platform::dos {

Random& Random::instance() { return kernel::Task::current().random(); }

}  // namespace platform::dos
