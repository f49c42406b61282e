// The library's dialog functions: modeless and modal dialogs from a template of
// an instance's resources, made by the platform's dialog manager. A template
// that names no class becomes a "CustDlg" dialog while the library is loaded.
#pragma once

#include "platform/user.h"

namespace platform::controls {

class LibraryDialogs {
public:
    // The new window, or 0 when the template is missing or a window of it
    // (the dialog or one of its controls) cannot be made.
    static HWND create(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc, LPARAM init);
    // EndDialog's result, or -1 when the dialog cannot be made.
    static int run(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc, LPARAM init);
};

}  // namespace platform::controls
