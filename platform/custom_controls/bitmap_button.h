// "CustBtn": the library's push button. Its faces are bitmaps of the dialog's
// instance numbered from the control identifier (ButtonFaces); a button that
// has them takes the size of its normal face, keeping its top-left corner, and
// does not draw its text. Without bitmaps, IDOK and IDCANCEL show the library's
// own faces (LibraryFaces) and any other button is a classic 3-D push button
// with its text. The pressed face shows while the mouse button is held down on
// it with the pointer inside, the focused face while it has the focus. A click
// is BN_CLICKED to the parent on release inside, or on release of the Space bar;
// Enter reaches it through the dialog keyboard (DLGC_DEFPUSHBUTTON and
// DLGC_UNDEFPUSHBUTTON). With BBS_BITMAP it is a picture of bitmap id + 1000
// that takes no input.
#pragma once

#include "platform/custom_controls/button_faces.h"
#include "platform/user.h"
#include "platform/user/controls/button_state.h"
#include "platform/user/core/window.h"

namespace platform::controls {

class BitmapButton : public user::WindowData, public user::ControlBasics::Control {
public:
    static WNDCLASS window_class();
    // Loads the faces and takes their size.
    BitmapButton(user::Window& w, const CREATESTRUCT& cs);
    // Every message, through control_proc.
    LRESULT handle(user::Window& w, UINT message, WPARAM wParam, LPARAM lParam);

private:
    // A push button takes no check mark.
    static UINT marks(const user::Window&) { return 0; }
    void paint(user::Window& w, HDC hdc, const RECT& update) override;
    LRESULT dialog_code(const user::Window& w) const;
    void click(user::Window& w);

    ButtonFaces faces_;
    bool picture_;
    user::ButtonState state_{{&marks, true}};
};

}  // namespace platform::controls
