// Starting the task: the platform's start-up code that a host's main calls.
#pragma once

namespace platform::kernel {

// Creates the task's instance, gives it the program's resources, decides whether
// another instance runs, calls WinMain and returns its exit code.
int run_task(int argc, char** argv);

}  // namespace platform::kernel
