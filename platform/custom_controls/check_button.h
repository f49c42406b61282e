// "CustRadio" and "CustCheck": the library's radio buttons and check boxes, a 3-D
// diamond or square with its mark and the text to its right. The automatic
// styles mark themselves (BS_AUTOCHECKBOX toggles; BS_AUTORADIOBUTTON checks
// itself and unchecks the other radio buttons of its group); every click is
// BN_CLICKED to the parent: on release of the mouse button inside, or of the
// Space bar. BM_GETCHECK / BM_SETCHECK, BM_GETSTATE / BM_SETSTATE; a focus
// rectangle round the text. Drawing is CheckLook's.
#pragma once

#include "platform/user.h"
#include "platform/user/controls/button_state.h"
#include "platform/user/core/window.h"

namespace platform::controls {

class CheckButton : public user::WindowData, public user::ControlBasics::Control {
public:
    enum class Kind { Radio, Check };

    static WNDCLASS window_class(Kind kind);
    // The kind is the window's class's.
    CheckButton(user::Window& w, const CREATESTRUCT&);
    // Every message, through control_proc.
    LRESULT handle(user::Window& w, UINT message, WPARAM wParam, LPARAM lParam);

private:
    // Checked or not, whatever the style.
    static UINT marks(const user::Window&) { return 1; }
    void paint(user::Window& w, HDC hdc, const RECT& update) override;
    void click(user::Window& w);
    void uncheck_group(HWND hwnd) const;

    Kind kind_;
    user::ButtonState state_{{&marks, false}};
};

}  // namespace platform::controls
