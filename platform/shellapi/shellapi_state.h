// What the shell API keeps for a task: the files dropped and not yet finished,
// and the media session that the desktop's media controls drive. Drops and media
// keys reach them through the window manager's input hooks, taken as the shell
// API starts and given back as it ends.
#pragma once

#include "platform/kernel/module_state.h"
#include "platform/shellapi/drop_table.h"
#include "platform/shellapi/media_session.h"

namespace platform::shellapi {

struct ShellState : kernel::ModuleState {
    static constexpr kernel::Module kModule = kernel::Module::shellapi;

    ShellState();
    ~ShellState() override;

    DropTable drops;
    MediaSession media_session;

private:
    int drop_hook_;
    int media_key_hook_;
};

// Starts the shell API on the current task.
void start();

}  // namespace platform::shellapi
