// The sonatine executable, where the host, the platform and the program meet:
// --help and --version answer at once, and a wrong option ends it with status 2;
// files for an instance that already runs go to it; otherwise the real desktop
// host, the platform on it with the program's resources and the media controls
// on the session bus, then the program's WinMain with the task's instance. The
// platform goes before the host, so that its windows and sound close on a live
// desktop.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "platform/hosts/sdl/command_line.h"
#include "platform/hosts/sdl/instance_handoff.h"
#include "platform/hosts/sdl/mpris_service.h"
#include "platform/hosts/sdl/sdl_host.h"
#include "platform/kernel.h"
#include "platform/kernel/host_in_use.h"
#include "platform/kernel/instance.h"
#include "platform/platform.h"
#include "platform/shellapi/shellapi_state.h"
#include "platform/user.h"
#include "platform/user/core/loop_hooks.h"
#include "resources/program_resources.h"

namespace {

namespace kernel = platform::kernel;

// The program's entry with the task's instance and its command line, as the
// old platform's start-up code called it.
int run_program(int argc, char** argv) {
    const HINSTANCE instance = kernel::task_instance();
    kernel::add_resources(instance, programResources, programResourceCount);
    std::string command_line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) command_line += ' ';
        command_line += argv[i];
    }
    return WinMain(instance, kernel::previous_instance(), command_line.data(), SW_SHOWNORMAL);
}

}  // namespace

int main(int argc, char** argv) {
    const platform::host::sdl::CommandLine line = platform::host::sdl::read_command_line(argc, argv);
    if (const auto status = platform::host::sdl::answer_before_start(line, stdout, stderr)) return *status;
    using platform::host::sdl::Handoff;
    const auto handed =
        platform::host::sdl::hand_files_to_running_instance(platform::host::sdl::command_line_files(line.files));
    if (handed.outcome == Handoff::kHanded) return 0;
    if (handed.outcome == Handoff::kRefused) return 1;
    const std::vector<std::string>& files = handed.left;
    try {
        platform::host::sdl::SdlHost desktop;
        platform::Platform platform;
        kernel::install_host(desktop.host());
        platform::host::Events* events = desktop.host().events;
        platform::host::sdl::MprisService desktop_controls(platform::shellapi::media_session(),
                                                           [events] { events->wake(); });
        const int controls_hook = platform::user::add_wake_handler([&desktop_controls] { desktop_controls.on_wake(); });
        platform::shellapi::media_session().open_at_start(files);
        const int status = run_program(argc, argv);
        platform::user::remove_wake_handler(controls_hook);
        return status;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sonatine: %s\n", error.what());
        return 1;
    }
}
