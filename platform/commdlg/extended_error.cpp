#include "platform/commdlg/extended_error.h"

namespace platform::commdlg {

DWORD& ExtendedError::value() {
    static DWORD code = 0;
    return code;
}

}  // namespace platform::commdlg
