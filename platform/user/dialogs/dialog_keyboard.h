// IsDialogMessage: the keyboard of a dialog. Tab and Shift+Tab walk the tab
// stops, the arrow keys walk a group (and check an automatic radio button), Enter
// is the default push button's command (IDOK when there is none), Escape is
// IDCANCEL, and a mnemonic letter (with Alt, or alone when the focus control
// takes no characters) activates the control it names. A control keeps the keys
// that its WM_GETDLGCODE asks for. Every other message of the dialog's windows
// is translated and dispatched here.
#pragma once

#include "platform/user.h"

namespace platform::user {

class DialogKeyboard {
public:
    explicit DialogKeyboard(HWND dialog) : dialog_(dialog) {}

    // True when msg belonged to the dialog and was handled or dispatched.
    bool handle(MSG& msg);

private:
    bool key_down(MSG& msg, LRESULT code);
    bool character(MSG& msg, LRESULT code);
    void tab(bool previous);
    void arrow(bool previous);
    void enter();
    void escape();
    bool mnemonic(unsigned char letter);
    void activate(HWND control);
    HWND focus_control() const;

    HWND dialog_;
};

}  // namespace platform::user
