// A window's menu bar: the room it takes in the window, its life with the
// window, and how it looks.
#include "platform/user/menus/menu_manager.h"
#include "tests/platform/user/menus/menu_fixture.h"

namespace menu_test {

namespace {

// Where a window stands at one moment. The window rectangle and client_origin are in screen
// coordinates, the client rectangle in the window's own, so its right and bottom are the client
// width and height.
struct Frame {
    RECT window;
    RECT client;
    POINT client_origin;
};

// The zeroed Frame matters: ClientToScreen converts the point in place, so client_origin must
// start as (0, 0) to come out as the client area's top left corner on the screen.
Frame frame_of(HWND hwnd) {
    Frame f{};
    GetWindowRect(hwnd, &f.window);
    GetClientRect(hwnd, &f.client);
    ClientToScreen(hwnd, &f.client_origin);
    return f;
}

}  // namespace

TEST_F(MenuTest, SetMenuGrowsTheWindowByTheBar) {
    HWND hwnd = CreateWindow("MenuTestWindow", "Menus", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 40, 30, 300, 120, 0, 0,
                             kInstance, nullptr);
    Frame before = frame_of(hwnd);
    HMENU menu = LoadMenu(kInstance, "TestMenu");
    ASSERT_TRUE(SetMenu(hwnd, menu));
    EXPECT_EQ(GetMenu(hwnd), menu);
    Frame after = frame_of(hwnd);
    // The distance from window top to client top is the bar alone, since without a menu the two
    // coincide, as the last check of this test shows.
    int bar = after.client_origin.y - after.window.top;
    EXPECT_GT(bar, 0);
    EXPECT_EQ(bar, platform::user::menus().bar_of(hwnd)->layout(hwnd).height);
    EXPECT_EQ(after.window.bottom - after.window.top, before.window.bottom - before.window.top + bar);
    EXPECT_EQ(after.client.right, before.client.right);
    EXPECT_EQ(after.client.bottom, before.client.bottom);
    // The host window grew with it.
    h.run_until_idle();
    EXPECT_EQ(h.screenshot(hwnd).height, after.window.bottom - after.window.top);

    // Taking the menu away gives the room back.
    ASSERT_TRUE(SetMenu(hwnd, 0));
    EXPECT_EQ(GetMenu(hwnd), 0);
    Frame removed = frame_of(hwnd);
    EXPECT_EQ(removed.window.bottom - removed.window.top, before.window.bottom - before.window.top);
    EXPECT_EQ(removed.client_origin.y, removed.window.top);
}

TEST_F(MenuTest, NarrowWindowWrapsTheBar) {
    // Gives the bar's height for a window of the given width. The frame is read before
    // DestroyWindow, while the handle is still valid.
    auto bar_height = [&](int width) {
        HWND hwnd = CreateWindow("MenuTestWindow", "Menus", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 40, 30, width, 80,
                                 0, 0, kInstance, nullptr);
        SetMenu(hwnd, LoadMenu(kInstance, "TestMenu"));
        Frame f = frame_of(hwnd);
        DestroyWindow(hwnd);
        return f.client_origin.y - f.window.top;
    };
    int wide = bar_height(300), narrow = bar_height(90);
    EXPECT_GT(narrow, wide);
}

TEST_F(MenuTest, MenuGivenToCreateWindowTakesRoomFromTheClient) {
    HMENU menu = LoadMenu(kInstance, "TestMenu");
    HWND hwnd = CreateWindow("MenuTestWindow", "Menus", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 40, 30, 300, 120, 0,
                             menu, kInstance, nullptr);
    EXPECT_EQ(GetMenu(hwnd), menu);
    Frame f = frame_of(hwnd);
    // Unlike SetMenu on an existing window, the height asked for here already includes the bar: a
    // bar of 20 would leave a client height of 100.
    EXPECT_EQ(f.window.bottom - f.window.top, 120);
    EXPECT_EQ(f.client.bottom, 120 - (f.client_origin.y - f.window.top));
    EXPECT_GT(f.client_origin.y, f.window.top);
}

TEST_F(MenuTest, WindowDestroysItsMenus) {
    HWND hwnd = make_window();
    HMENU menu = GetMenu(hwnd);
    HMENU popup = GetSubMenu(menu, 0);
    HMENU system = GetSystemMenu(hwnd, FALSE);
    ASSERT_NE(system, 0);
    // A menu that the window no longer shows stays the program's.
    HMENU spare = LoadMenu(kInstance, "TestMenu");
    // Swapping spare in and out again leaves menu attached and spare loose when the window goes.
    SetMenu(hwnd, spare);
    SetMenu(hwnd, menu);
    DestroyWindow(hwnd);
    // GetMenuItemCount returns -1 for a handle that is no longer a menu, so it tells destroyed
    // menus from living ones.
    EXPECT_EQ(GetMenuItemCount(menu), -1);
    EXPECT_EQ(GetMenuItemCount(popup), -1);
    EXPECT_EQ(GetMenuItemCount(system), -1);
    EXPECT_EQ(GetMenuItemCount(spare), 3);
}

TEST_F(MenuTest, DrawMenuBarShowsChangedItems) {
    HWND hwnd = make_window();
    platform::host::Image before = h.screenshot(hwnd);
    ModifyMenu(GetMenu(hwnd), 2, MF_BYPOSITION | MF_POPUP | MF_GRAYED, GetSubMenu(GetMenu(hwnd), 2), "&Extras");
    // Lets any pending painting finish, so that the equal pictures prove the change alone draws
    // nothing.
    h.run_until_idle();
    EXPECT_EQ(h.screenshot(hwnd).pixels, before.pixels);  // not until it is asked for
    DrawMenuBar(hwnd);
    h.run_until_idle();
    EXPECT_NE(h.screenshot(hwnd).pixels, before.pixels);
}

}  // namespace menu_test
