// The sonatine executable: the real desktop host and the task on it, then the
// platform's start-up of the task, which calls the program's WinMain. The task
// goes before the host, so that its windows and sound close on a live desktop.
#include <cstdio>
#include <exception>

#include "platform/host/host.h"
#include "platform/host/sdl/sdl_host.h"
#include "platform/kernel/task.h"
#include "platform/kernel/task_start.h"

int main(int argc, char** argv) {
    try {
        platform::host::sdl::SdlHost desktop;
        platform::kernel::Task task;
        platform::host::install(desktop.host());
        return platform::kernel::run_task(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sonatine: %s\n", error.what());
        return 1;
    }
}
