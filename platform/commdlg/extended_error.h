// Why the last file dialog returned 0, as CommDlgExtendedError reports it: 0
// after Cancel or success, else a CDERR_* or FNERR_* code. It holds one value
// for the task; it does not run dialogs.
#pragma once

#include "platform/types.h"

namespace platform::commdlg {

class ExtendedError {
public:
    static DWORD last() { return value(); }
    static void set(DWORD code) { value() = code; }

private:
    static DWORD& value();
};

}  // namespace platform::commdlg
