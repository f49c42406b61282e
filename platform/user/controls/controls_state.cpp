#include "platform/user/controls/controls_state.h"

#include <memory>

#include "platform/user/controls/standard_classes.h"

namespace platform::user {

// Creates the control state for the task before registering the classes; scroll_track_brush()
// reads that state, so this must run first.
void start_controls() {
    kernel::start_module(kernel::Module::user_controls, std::make_unique<ControlsState>());
    register_standard_classes();
}

HBRUSH& scroll_track_brush() { return kernel::state_of<ControlsState>().scroll_track_brush; }

}  // namespace platform::user
