/*
 * Takes the task's instance, adds the program's resources to it before WinMain can ask for them,
 * joins the arguments after argv[0] with single spaces, and returns WinMain's result.
 */
#include "platform/kernel/task_start.h"

#include <string>

#include "platform/kernel.h"
#include "platform/kernel/instance.h"
#include "platform/kernel/resources.h"
#include "platform/user.h"

namespace platform::kernel {

int run_task(int argc, char** argv) {
    HINSTANCE instance = task_instance();
    add_program_resources(instance);
    std::string command_line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) command_line += ' ';
        command_line += argv[i];
    }
    return WinMain(instance, previous_instance(), command_line.data(), SW_SHOWNORMAL);
}

}  // namespace platform::kernel
