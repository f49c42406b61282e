// Making a dialog's windows from its template: the dialog font and base units,
// the dialog window (of the template's class, or the default dialog class) sized
// so its client area is the template's size, then the controls in template order,
// each given the dialog font. WM_INITDIALOG and showing are the manager's.
#pragma once

#include <memory>

#include "platform/user/dialogs/dialog_manager.h"

namespace platform::user {

class DialogBuilder {
public:
    DialogBuilder(const DialogRequest& request, DialogWindow& state) : request_(request), state_(state) {}

    // Chooses the font and base units; call before make_window.
    void choose_font();
    // The dialog window, created hidden; 0 on failure. `pending` is handed to the
    // dialog's first DefDlgProc (or to the window right after creation).
    HWND make_window(std::unique_ptr<DialogWindow>& pending);
    // False when a control cannot be made.
    bool make_controls(HWND dialog);

private:
    RECT window_rect() const;
    RECT units_rect(int x, int y, int cx, int cy) const;

    const DialogRequest& request_;
    DialogWindow& state_;
};

}  // namespace platform::user
