// The custom-control library as a loadable library: LoadLibrary("custctl.dll")
// registers its window classes ("CustDlg", "CustBtn", "CustShade", "CustRadio",
// "CustCheck" and the icon of its message box) and the last FreeLibrary
// unregisters them. The classes are the platform's own (they survive the window
// manager's reset, as the library's load count does). Hiding the
// module (SONATINE_HIDE_MODULES, see platform/kernel/libraries.h) makes the load
// fail before anything is registered. It holds no window state itself.
#pragma once

#include "platform/types.h"

namespace platform::controls {

inline constexpr const char* kLibraryName = "custctl.dll";
inline constexpr const char* kDialogClass = "CustDlg";
inline constexpr const char* kButtonClass = "CustBtn";
inline constexpr const char* kShadeClass = "CustShade";
inline constexpr const char* kRadioClass = "CustRadio";
inline constexpr const char* kCheckClass = "CustCheck";

class ControlLibrary {
public:
    // Makes the library known to the task's loader; the task does it as it starts.
    static void register_with_kernel();
    // Whether the library's classes are registered now.
    static bool loaded();

private:
    static bool load();
    static void free();
};

}  // namespace platform::controls
