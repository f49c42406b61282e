// What the standard controls keep for a task: the brush of the scroll bars'
// track, made on first use and, like the system brushes, never deleted. The
// controls' classes register as they start.
#pragma once

#include "platform/kernel/module_state.h"
#include "platform/types.h"

namespace platform::user {

struct ControlsState : kernel::ModuleState {
    static constexpr kernel::Module kModule = kernel::Module::user_controls;

    HBRUSH scroll_track_brush = 0;
};

// Starts the standard controls on the current task: registers their classes.
void start_controls();

HBRUSH& scroll_track_brush();

}  // namespace platform::user
