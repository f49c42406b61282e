/*
 * Keeps the error code in the current task, reached by reference for reading and writing.
 */
#include "platform/commdlg/extended_error.h"

#include "platform/kernel/task.h"

namespace platform::commdlg {

DWORD& ExtendedError::value() { return kernel::Task::current().file_dialog_error(); }

}  // namespace platform::commdlg
