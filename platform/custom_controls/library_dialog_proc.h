// The library's default dialog procedure (CtlDefDlgProc) and its dialog class
// "CustDlg": DefDlgProc's dialog behaviour with the library's look. The dialog's
// own DLGPROC goes first; then the face is erased light grey, static texts,
// buttons and the library's controls are answered with the grey face in
// WM_CTLCOLOR (edit fields and lists keep their own colours), and the shaded
// panels are put behind the other controls when the dialog is initialised.
// Everything else is the platform's default dialog handling.
#pragma once

#include "platform/user.h"

namespace platform::controls {

class LibraryDialogProc {
public:
    static WNDCLASS window_class();
    static LRESULT handle(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    // The grey face's colours on hdc for a control of this WM_CTLCOLOR kind;
    // the face brush, or 0 for the kinds that keep their own colours.
    static HBRUSH face_colours(HDC hdc, WORD kind);

private:
    static LRESULT window_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT erase(HWND dialog, HDC hdc);
};

}  // namespace platform::controls
