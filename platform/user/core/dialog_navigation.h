// Moving among a dialog's controls: the tab order (the template's order, over the
// shown and enabled controls with WS_TABSTOP), the groups that WS_GROUP starts,
// and the controls that a mnemonic letter names. Pure reading of the window tree;
// the dialogs give the focus, and radio buttons find their group here.
#pragma once

#include <vector>

#include "platform/user.h"

namespace platform::user {

class DialogNavigation {
public:
    explicit DialogNavigation(HWND dialog);

    // The next (or previous) tab stop after control, wrapping around; with
    // control 0 the first (or last) one. control itself when it is the only one,
    // 0 when there is none.
    HWND next_tab_item(HWND control, bool previous) const;
    // The next (or previous) shown, enabled control of control's group, wrapping
    // within the group; control itself when it is alone.
    HWND next_group_item(HWND control, bool previous) const;
    // The controls of control's group, in order (hidden and disabled ones too).
    std::vector<HWND> group_of(HWND control) const;
    // The control that the mnemonic letter activates, searching onward from the
    // focus: a button or other control whose text has "&c", or the control after
    // a static text that has it. 0 when none.
    HWND mnemonic_target(HWND focus, unsigned char letter) const;

    static bool usable(HWND control);           // shown and enabled
    static char mnemonic_of(const char* text);  // the letter after a single '&', lower case; 0 for none

private:
    int index_of(HWND control) const;
    bool names_mnemonic(HWND control, unsigned char letter) const;
    HWND after_static(int index) const;

    std::vector<HWND> controls_;
};

}  // namespace platform::user
