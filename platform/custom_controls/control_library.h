// The custom-control library as a loadable library: LoadLibrary("bwcc.dll")
// registers its window classes ("BorDlg", "BorBtn", "BorShade", "BorRadio",
// "BorCheck" and the icon of its message box) and the last FreeLibrary
// unregisters them. The classes are the platform's own (they survive the window
// manager's reset, as the library's load count does). Hiding the
// module (SONATINE_HIDE_MODULES, see platform/kernel/libraries.h) makes the load
// fail before anything is registered. It holds no window state itself.
#pragma once

#include "platform/types.h"

namespace platform::controls {

inline constexpr const char* kLibraryName = "bwcc.dll";
inline constexpr const char* kDialogClass = "BorDlg";
inline constexpr const char* kButtonClass = "BorBtn";
inline constexpr const char* kShadeClass = "BorShade";
inline constexpr const char* kRadioClass = "BorRadio";
inline constexpr const char* kCheckClass = "BorCheck";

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
