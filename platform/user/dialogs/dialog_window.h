// What the dialog manager keeps about one dialog window: its dialog procedure,
// font and base units, the control that had the focus, the default push button,
// and how a modal run ended. It lives in the dialog's Window::data; a window is a
// dialog exactly when it has one. The custom-control library keeps its own state
// for a dialog in `extension`.
#pragma once

#include <memory>

#include "platform/user.h"
#include "platform/user/core/dialog_units.h"
#include "platform/user/core/window.h"

namespace platform::user {

class DialogWindow : public WindowData {
public:
    ~DialogWindow() override;

    // The dialog state of hwnd; null when hwnd is not a dialog.
    static DialogWindow* of(HWND hwnd);

    DLGPROC proc = nullptr;
    HFONT font = 0;          // 0: the system font
    bool owns_font = false;  // made from the template: deleted with the dialog
    DialogUnits units;
    HWND saved_focus = 0;    // the control to give the focus back to
    int default_id = 0;      // DM_SETDEFID's; 0 for none (Enter then means IDOK)

    bool modal = false;
    bool ended = false;
    int result = 0;
    HWND disabled_owner = 0;  // the owner a modal run disabled, to enable again

    std::unique_ptr<WindowData> extension;
};

}  // namespace platform::user
