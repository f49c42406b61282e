// Running a test program: each test in a task of its own, made before the
// test's fixture and destroyed after it, so that a test starts from nothing and
// leaves nothing behind, whatever ran before it in the process. A program's own
// tests add what its run sets at the start of each task.
#pragma once

#include <functional>

namespace platform::harness {

// Runs every test that the command line selects; returns the exit status.
// at_task_start, when given, runs in each new task before the test's fixture.
int run_tests(int argc, char** argv, std::function<void()> at_task_start = {});

}  // namespace platform::harness
