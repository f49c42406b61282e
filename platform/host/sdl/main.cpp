// The sonatine executable: the real desktop host, then the platform's start-up of
// the task, which calls the program's WinMain.
#include <cstdio>
#include <exception>

#include "platform/host/host.h"
#include "platform/host/sdl/sdl_host.h"
#include "platform/kernel.h"
#include "platform/kernel/task.h"

// The program's entry lives in its own library, which the linker reads before the
// platform's; naming it here makes the linker take it before the platform's
// start-up asks for it.
[[gnu::used]] static const auto program_entry = &WinMain;

int main(int argc, char** argv) {
    try {
        platform::host::sdl::SdlHost desktop;
        platform::host::install(desktop.host());
        return platform::kernel::run_task(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sonatine: %s\n", error.what());
        return 1;
    }
}
