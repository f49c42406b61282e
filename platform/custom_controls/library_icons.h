// The icons of the library's message box, 32 x 32 in its 3-D style: each sign
// stands out from the grey face over a dark drop shadow, with a light edge on
// its upper left. Stop is a red octagon with a white bar, question a blue disc
// with a white "?", exclamation a yellow triangle with a black "!", information
// a blue disc with a white "i". The icon class paints the kind in the low
// nibble of its style (1 to 4, the MB_ICON* value >> 4).
#pragma once

#include "platform/user.h"

namespace platform::controls {

class LibraryIcons {
public:
    static WNDCLASS window_class();
    static void draw(HDC hdc, const RECT& r, int kind);

private:
    static LRESULT proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
};

}  // namespace platform::controls
