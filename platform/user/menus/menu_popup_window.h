// The window that shows an open popup menu: a borderless popup window above its
// owner (a host popup window of its own), which paints the menu's items with one
// of them selected. It takes no input itself: the menu loop reads the mouse and
// the keyboard and tells it what to select.
#pragma once

#include "platform/user.h"
#include "platform/user/core/window.h"

namespace platform::user {

class Menu;

class MenuPopupWindow : public WindowData {
public:
    // Registers the window class once, as one of the platform's own.
    static void register_class();
    // Opens a window showing `menu` with its top-left corner at the screen point,
    // moved to stay on the screen; `avoid_top` is the screen line above which it
    // goes instead when there is no room below (the bar it drops from).
    static HWND open(HWND owner, HMENU menu, POINT screen, int avoid_top);
    static void close(HWND popup);

    static HMENU menu(HWND popup);
    static int selected(HWND popup);
    static void select(HWND popup, int item);
    // The item under a screen point; -1 for none inside the window, -2 outside it.
    static int hit(HWND popup, POINT screen);
    static RECT item_on_screen(HWND popup, int item);

    // The menu comes in lpCreateParams.
    MenuPopupWindow(Window& w, const CREATESTRUCT& cs);
    // Every message, through control_proc.
    LRESULT handle(Window& w, UINT message, WPARAM wParam, LPARAM lParam);

private:
    static MenuPopupWindow* of(HWND popup);
    const Menu* shown_menu() const;
    void paint(HWND hwnd) const;

    HMENU menu_ = 0;
    int selected_ = -1;
};

}  // namespace platform::user
