// A top-level window's menus in its frame: the bar in the window's top band (its
// drawing, and the click or key that starts the menu loop) and the window's
// system menu. The window holds it as its non-client handler, so both menus are
// destroyed with the window. What happens once the menu is open is the menu
// loop's work, not this.
#pragma once

#include "platform/user.h"
#include "platform/user/menus/menu_layout.h"
#include "platform/user/core/non_client.h"

namespace platform::user {

class MenuBar : public NonClientHandler {
public:
    MenuBar() = default;
    ~MenuBar() override;
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;

    HMENU menu() const { return menu_; }
    void set_menu(HMENU menu) { menu_ = menu; }
    // Made on first use; revert drops a changed one so the next use makes it afresh.
    HMENU system_menu();
    void revert_system_menu();

    // The bar's item shown selected while the menu loop runs (-1 for none).
    int selected() const { return selected_; }
    void select(HWND hwnd, int item);
    // The bar across the window's width; an empty layout without a menu.
    MenuLayout::Bar layout(HWND hwnd) const;

    void paint(HWND hwnd, HDC hdc) override;
    void mouse(HWND hwnd, UINT message, POINT window_point) override;
    void key_menu(HWND hwnd, int character) override;

private:
    HMENU menu_ = 0;
    HMENU system_ = 0;
    int selected_ = -1;
};

}  // namespace platform::user
