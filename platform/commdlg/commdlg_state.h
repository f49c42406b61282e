// What the common dialogs keep for a task: why the last file dialog returned
// 0, as CommDlgExtendedError reports it (0 after Cancel or success, else a
// CDERR_* or FNERR_* code).
#pragma once

#include "platform/kernel/module_state.h"
#include "platform/types.h"

namespace platform::commdlg {

struct CommdlgState : kernel::ModuleState {
    static constexpr kernel::Module kModule = kernel::Module::commdlg;

    DWORD extended_error = 0;
};

// Starts the common dialogs on the current task.
void start();

DWORD& extended_error();

}  // namespace platform::commdlg
