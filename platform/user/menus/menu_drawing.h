// Drawing menus in the plain look: the bar on the menu colour with a line under
// it, popups with a black frame, black text with underlined mnemonics, grayed
// items in grey text, separators as lines, checks to the left of the text and
// the selected item in the highlight colours. It measures nothing itself: the
// layout says where everything goes.
#pragma once

#include <string_view>

#include "platform/user.h"
#include "platform/user/menus/menu.h"
#include "platform/user/menus/menu_layout.h"

namespace platform::user {

class MenuDrawing {
public:
    // hdc: origin at the bar's top-left; width: the window's.
    static void bar(HDC hdc, const Menu& menu, const MenuLayout::Bar& layout, int width, int selected);
    // hdc: the popup window's client area.
    static void popup(HDC hdc, const Menu& menu, const MenuLayout::Popup& layout, int selected);

private:
    static void fill(HDC hdc, const RECT& r, int colour_index);
    static void text(HDC hdc, std::string_view text, RECT r, UINT align);
    static void check_mark(HDC hdc, const RECT& item, int left);
    static void separator(HDC hdc, const RECT& item);
    static COLORREF text_colour(const MenuItem& item, bool selected);
};

}  // namespace platform::user
