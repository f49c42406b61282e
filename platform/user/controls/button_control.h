// The BUTTON class: push and default push buttons, check boxes and radio buttons
// (BS_AUTOCHECKBOX, BS_AUTO3STATE and BS_AUTORADIOBUTTON mark themselves; an
// automatic radio button unmarks the other radio buttons of its group), group
// boxes and owner-drawn buttons. A click is BN_CLICKED in WM_COMMAND to the
// parent: on release of the mouse button inside, or of the Space bar. Enter and
// mnemonics reach buttons through the dialog keyboard. Looks: ButtonLook.
#pragma once

#include "platform/user.h"
#include "platform/user/controls/button_state.h"
#include "platform/user/core/window.h"

namespace platform::user {

class ButtonControl : public WindowData, public ControlBasics::Control {
public:
    static WNDCLASS window_class();
    bool transparent(DWORD style) const override { return (style & 0x0F) == BS_GROUPBOX; }
    // Every message, through control_proc.
    LRESULT handle(Window& w, UINT message, WPARAM wParam, LPARAM lParam);

private:
    static UINT marks(const Window& w);
    void paint(Window& w, HDC hdc, const RECT& update) override;
    void owner_draw(Window& w, HDC hdc);
    void click(Window& w);
    LRESULT dialog_code(const Window& w) const;

    ButtonState state_{{&marks, true}};
};

}  // namespace platform::user
