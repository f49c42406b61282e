// The main of the platform's test programs (harness/test_runner.h).
#include "harness/test_runner.h"

int main(int argc, char** argv) { return platform::harness::run_tests(argc, argv); }
