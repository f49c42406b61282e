// DefDlgProc: the dialog procedure first, then what a dialog does by default.
// By default a dialog closes through its Cancel command, keeps the control that
// had the focus while it is inactive and gives it back, answers for its default
// push button and its font, erases with its class brush (the button face when
// the class has none), and leaves controls their own colours.
#pragma once

#include "platform/user.h"
#include "platform/user/dialogs/dialog_window.h"

namespace platform::user {

class DefaultDialogProc {
public:
    static bool call_dialog_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    static LRESULT handle(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT close(HWND dialog);
    static LRESULT erase(HWND dialog, HDC hdc);
    static void restore_focus(HWND dialog, DialogWindow& d);
    static void save_focus(HWND dialog, DialogWindow& d);
    static LRESULT set_default_id(HWND dialog, DialogWindow& d, int id);
    static LRESULT next_control(HWND dialog, WPARAM wParam, LPARAM lParam);
};

}  // namespace platform::user
