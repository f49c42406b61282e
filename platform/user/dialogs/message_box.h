// Message boxes: a modal dialog made in memory with an icon, the text (its '\n'
// line breaks kept, long lines word-wrapped to a readable width) and the buttons
// of the style (MB_OK, MB_OKCANCEL, MB_ABORTRETRYIGNORE, MB_YESNOCANCEL, MB_YESNO,
// MB_RETRYCANCEL), centred on its owner or on the screen. The answer is the
// identifier of the button pressed. Enter presses the default button (the first,
// or MB_DEFBUTTON2 / 3), Escape and closing are Cancel when there is a Cancel
// button and OK when OK is the only one. The owner is disabled while it runs;
// with MB_SYSTEMMODAL or MB_TASKMODAL every other window of the task is. It
// works with no owner and before any window exists. The box does not beep.
//
// A look says which classes draw it: the platform's own MessageBox uses the
// plain dialog, "BUTTON" and the classic icons; the custom-control library
// passes its own dialog, button and icon classes.
#pragma once

#include <string>

#include "platform/user.h"

namespace platform::user {

struct MessageBoxLook {
    LPCSTR dialog_class = nullptr;  // 0: the platform's dialog class
    LPCSTR button_class = "BUTTON";
    // Paints the icon whose kind (1 stop, 2 question, 3 exclamation, 4
    // information: the MB_ICON* value >> 4) is the low nibble of its style.
    LPCSTR icon_class = nullptr;
    LPCSTR font_face = nullptr;  // 0: the system font
    int font_points = 0;
    SIZE button_units{40, 14};  // a button's size in dialog units at least
};

class MessageBoxRunner {
public:
    static int run(HWND owner, LPCSTR text, LPCSTR caption, UINT style, const MessageBoxLook& look);
    // Whether the dialog is a running message box, and its text.
    static bool text_of(HWND dialog, std::string& text);
};

}  // namespace platform::user
