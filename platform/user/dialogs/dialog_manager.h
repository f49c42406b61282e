// The dialog manager: dialogs made from templates, modeless and modal, and what
// the rest of the platform builds on. The custom-control library makes its
// dialogs here with its own dialog class, and its default dialog procedure calls
// call_dialog_proc() and default_dialog_message() around its own looks. Controls
// tell the dialog when they gain the focus, so the default push button follows
// it. Keyboard handling is DialogKeyboard's; this does not draw.
#pragma once

#include <memory>

#include "platform/user.h"
#include "platform/user/dialogs/dialog_window.h"

namespace platform::user {

// The class of dialogs whose template names none.
inline constexpr const char* kDialogClassName = "#Dialog";

struct DialogRequest {
    HINSTANCE instance = 0;
    const DLGTEMPLATE* tmpl = nullptr;
    HWND owner = 0;
    DLGPROC proc = nullptr;
    LPARAM init = 0;
    // The class when the template names none; 0 for kDialogClassName.
    LPCSTR default_class = nullptr;
};

class DialogManager {
public:
    // Creates the dialog, sends WM_INITDIALOG and shows it if its style says so.
    // 0 when it cannot be made (no template, an unknown class, WM_CREATE failed).
    HWND create(const DialogRequest& request, bool modal);
    // Creates the dialog, disables the owner, runs the modal loop until EndDialog
    // and returns its result; -1 when the dialog cannot be made.
    int run_modal(const DialogRequest& request);
    BOOL end(HWND dialog, int result);

    // The dialog state being made for the window now being created: the first
    // message a dialog's procedure passes on takes it.
    DialogWindow* adopt(HWND hwnd);

private:
    void loop(HWND dialog);

    std::unique_ptr<DialogWindow> pending_;
};

// Registers the default dialog class as a system class and makes a dialog's
// default push button follow the focus that its controls note.
void install_dialogs();

// ---- For the custom-control library and the other controls ----

// A template by name from an instance's resources; null when there is none.
const DLGTEMPLATE* find_dialog_template(HINSTANCE instance, LPCSTR name);
// Calls the dialog's DLGPROC, if it has one. True when it handled the message;
// `result` is then what the window procedure returns (DWL_MSGRESULT for most
// messages, the procedure's own answer for WM_INITDIALOG, WM_CTLCOLOR and the
// item messages).
bool call_dialog_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
// DefDlgProc without the call of the DLGPROC: what a dialog does by default.
LRESULT default_dialog_message(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The dialog that hwnd is a control of (or hwnd itself when it is a dialog); 0
// when none.
HWND dialog_of(HWND hwnd);
// Gives a control of a dialog the focus as the dialog keyboard does: an edit
// field has its text selected, and the default push button follows.
void set_dialog_focus(HWND dialog, HWND control);
// Shows the default push button for the focus control (0: none in the dialog):
// BM_SETSTYLE moves BS_DEFPUSHBUTTON between the push buttons.
void update_default_button(HWND dialog, HWND focus);

// The task's dialog manager (dialogs_state.h).
DialogManager& dialogs();

}  // namespace platform::user
