// The sonatine executable: --help and --version answer at once, and a wrong
// option ends it with status 2; files for an instance that already runs go to it;
// otherwise the real desktop host and the task on it, with the media controls on
// the session bus, then the platform's start-up of the task, which calls the
// program's WinMain. The task goes before the host, so that its windows and
// sound close on a live desktop.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "platform/host/host.h"
#include "platform/hosts/sdl/command_line.h"
#include "platform/hosts/sdl/instance_handoff.h"
#include "platform/hosts/sdl/mpris_service.h"
#include "platform/hosts/sdl/sdl_host.h"
#include "platform/shellapi/media_session.h"
#include "platform/kernel/task.h"
#include "platform/kernel/task_start.h"

int main(int argc, char** argv) {
    const platform::host::sdl::CommandLine line = platform::host::sdl::read_command_line(argc, argv);
    if (const auto status = platform::host::sdl::answer_before_start(line, stdout, stderr)) return *status;
    const std::vector<std::string> files = platform::host::sdl::command_line_files(line.files);
    if (platform::host::sdl::hand_files_to_running_instance(files)) return 0;
    try {
        platform::host::sdl::SdlHost desktop;
        platform::kernel::Task task;
        platform::host::install(desktop.host());
        platform::host::Events* events = desktop.host().events;
        platform::host::sdl::MprisService desktop_controls([events] { events->wake(); });
        platform::shellapi::media_session().open_at_start(files);
        return platform::kernel::run_task(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sonatine: %s\n", error.what());
        return 1;
    }
}
