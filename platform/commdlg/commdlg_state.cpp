/*
 * Keeps the file dialogs' error code in the task's module state, handed out by reference.
 */
#include "platform/commdlg/commdlg_state.h"

#include <memory>

namespace platform::commdlg {

void start() { kernel::start_module(kernel::Module::commdlg, std::make_unique<CommdlgState>()); }

DWORD& extended_error() { return kernel::state_of<CommdlgState>().extended_error; }

}  // namespace platform::commdlg
