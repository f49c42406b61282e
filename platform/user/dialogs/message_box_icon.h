// The platform's own message box icons in the classic look, 32 x 32: a red stop
// disc with a white cross, a white speech balloon with a blue question mark, a
// yellow triangle with a black exclamation mark, and a white balloon with a
// blue "i". The icon control's class paints the kind named by the low nibble
// of its style (1 to 4, the MB_ICON* value >> 4). Also the plain look as a whole,
// and what the custom-control library's icons draw alike.
#pragma once

#include "platform/user/dialogs/message_box.h"

namespace platform::user {

class MessageBoxIcon {
public:
    using DrawIcon = void (*)(HDC hdc, const RECT& r, int kind);

    static void draw(HDC hdc, const RECT& r, int kind);
    // A sign's "?", "!" or "i": bold sans-serif of the height in pixels, centred in r.
    static void draw_mark(HDC hdc, RECT r, const char* text, COLORREF colour, int height);
    // An icon window's WM_PAINT: the kind in its style's low nibble, drawn by draw.
    static LRESULT paint(HWND hwnd, DrawIcon draw);
    // The plain look, whose icon class the task registers as it starts.
    static const MessageBoxLook& plain_look();
    static void register_class();

private:
    static LRESULT proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
};

}  // namespace platform::user
