// The whole platform for one task: makes the task and starts every module on
// it, from the bottom of the layers up (the order of kernel::Module), so that
// each finds the ones it uses already there; the task ends them in reverse. The
// product's start-up makes one; the test harness makes one for each test.
#pragma once

#include "platform/kernel/task_scope.h"

namespace platform {

class Platform {
public:
    Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

private:
    kernel::TaskScope task_;
};

}  // namespace platform
