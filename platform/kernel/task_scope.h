// A task for as long as the scope lives: the one owner of the platform's state
// (task.h, which only the kernel sees). The product's start-up makes one and the
// test harness one for each test, through platform/platform.h, which also starts
// every module on it. A task made while another lives hides it until it ends.
#pragma once

#include <memory>

namespace platform::kernel {

class Task;

class TaskScope {
public:
    TaskScope();
    ~TaskScope();
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;

private:
    std::unique_ptr<Task> task_;
};

}  // namespace platform::kernel
