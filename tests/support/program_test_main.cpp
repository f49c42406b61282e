// The main of the program's test programs: each test runs in a task of its own
// (harness/test_runner.h) that starts with every variable of the program as a
// run of the program finds it.
#include "harness/test_runner.h"
#include "shell/program_state.h"

int main(int argc, char** argv) { return platform::harness::run_tests(argc, argv, InitProgramState); }
