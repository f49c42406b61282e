// Where a menu's items lie: the rows of a menu bar across a window's width, and
// the items of a popup with its label and right-aligned column. Sizes come from
// the menu font (the system font) measured on the screen's DC; nothing here draws.
#pragma once

#include <vector>

#include "platform/user.h"
#include "platform/user/menus/menu.h"

namespace platform::user {

class MenuLayout {
public:
    // The font of menus.
    static HFONT font();

    struct Bar {
        std::vector<RECT> items;  // window coordinates, the bar starting at (0, 0)
        int height = 0;           // the rows and the line under them
    };
    static Bar bar(const Menu& menu, int width);

    struct Popup {
        std::vector<RECT> items;  // client coordinates of the popup window
        int width = 0;
        int height = 0;
        int text_left = 0;   // where labels start (checks go to the left of it)
        int text_right = 0;  // where right-aligned parts end
    };
    static Popup popup(const Menu& menu);

    // The item holding the point, -1 when none.
    static int hit(const std::vector<RECT>& items, POINT point);
};

}  // namespace platform::user
