/*
 * Starts the modules one after another on the task. The member task_ is constructed before the
 * constructor's body runs, so it is in place for the first start.
 */
#include "platform/platform.h"

#include "platform/commdlg/commdlg_state.h"
#include "platform/custom_controls/control_library.h"
#include "platform/dos/dos_state.h"
#include "platform/gdi/gdi_state.h"
#include "platform/media/control/media_state.h"
#include "platform/shellapi/shellapi_state.h"
#include "platform/user/controls/controls_state.h"
#include "platform/user/core/core_state.h"
#include "platform/user/dialogs/dialogs_state.h"
#include "platform/user/menus/menus_state.h"

namespace platform {

Platform::Platform() {
    // The order matters: a module's start goes after those of the modules it uses.
    dos::start();
    gdi::start();
    user::start_core();
    user::start_controls();
    user::start_dialogs();
    user::start_menus();
    controls::ControlLibrary::register_with_kernel();
    commdlg::start();
    media::start();
    shellapi::start();
}

}  // namespace platform
