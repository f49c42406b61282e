// The library's message box (CtlMessageBox): the platform's message box in the
// library's look — a "CustDlg" dialog in its font, "CustBtn" buttons (OK and
// Cancel with the library's own faces) and the library's icons. While the
// library is not loaded it falls back to the plain look, so a program that
// could not load the library still sees its messages.
#pragma once

#include "platform/user.h"

namespace platform::controls {

class LibraryMessageBox {
public:
    static int show(HWND owner, LPCSTR text, LPCSTR caption, UINT style);
    static WNDCLASS icon_class();
};

}  // namespace platform::controls
