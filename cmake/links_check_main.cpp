// The main of each module's link check (cmake/PlatformModules.cmake): linking
// every object of the module with only the modules it uses is the check, so
// there is nothing to run.
int main() { return 0; }
