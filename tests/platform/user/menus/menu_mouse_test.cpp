// Menus with the mouse: a click on the bar opens a popup, moving along the bar
// switches popups, a click on an item chooses it (not a grayed one), a click
// elsewhere closes; the owner hears of each step in order.
#include "platform/user/menus/menu_popup_window.h"
#include "tests/platform/user/menus/menu_fixture.h"

namespace menu_test {

using platform::harness::Harness;

// The click on the bar returns only once the menu is closed, so the item is clicked from a
// responder. The handle is kept outside it to check afterwards that the popup window is gone.
TEST_F(MenuTest, ClickOnBarOpensPopupAndClickOnItemChooses) {
    HWND w = make_window();
    HMENU bar = GetMenu(w);
    POINT control = bar_point(w, 1);
    HWND seen_popup = 0;
    h.respond([&](Harness& h) {
        seen_popup = open_popup();
        // ASSERT_NE leaves only this lambda, not the test; the code after the outer click still
        // runs.
        ASSERT_NE(seen_popup, 0);
        // Separators count as positions: Play 0, Pause 1, separator 2, Queue 3.
        POINT queue = item_point(seen_popup, 3);
        h.click(seen_popup, queue.x, queue.y);
    });
    h.click(w, control.x, control.y);
    EXPECT_FALSE(IsWindow(seen_popup));

    const auto& log = Recorder::get().log;
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front().message, WM_INITMENU);
    EXPECT_EQ(log.front().wParam, bar);
    auto inits = Recorder::get().of(WM_INITMENUPOPUP);
    ASSERT_EQ(inits.size(), 1u);
    EXPECT_EQ(inits[0].wParam, GetSubMenu(bar, 1));
    EXPECT_EQ(inits[0].lParam, MAKELONG(1, 0));
    EXPECT_EQ(Recorder::get().commands(), std::vector<UINT>{kQueue});
    // The command comes after the menu has closed, with no control in lParam.
    EXPECT_EQ(log.back().message, WM_COMMAND);
    EXPECT_EQ(log.back().lParam, 0);
    auto selects = Recorder::get().of(WM_MENUSELECT);
    ASSERT_FALSE(selects.empty());
    EXPECT_EQ(LOWORD(selects.back().lParam), 0xFFFF);
}

// The first responder clicks Pause, which must leave the menu open. The second confirms that and
// sends two Escapes, one for the popup and one for the bar; without them the opening click would
// not return.
TEST_F(MenuTest, GrayedItemCannotBeChosen) {
    HWND w = make_window();
    POINT control = bar_point(w, 1);
    h.respond([&](Harness& h) {
        HWND popup = open_popup();
        POINT pause = item_point(popup, 1);
        h.click(popup, pause.x, pause.y);
    });
    h.respond([&](Harness& h) {
        EXPECT_NE(open_popup(), 0);  // still open
        h.key(VK_ESCAPE);
        h.key(VK_ESCAPE);
    });
    h.click(w, control.x, control.y);
    EXPECT_TRUE(Recorder::get().commands().empty());
    EXPECT_EQ(open_popup(), 0);
}

TEST_F(MenuTest, AnswerToInitMenuPopupDecidesWhatCanBeChosen) {
    struct Case {
        const char* what;
        UINT changed;
        UINT state;
        int position;  // in the Control popup
        std::vector<UINT> commands;
    };
    // Each row reverses the state the resource gives an item: Pause starts grayed and must send
    // kPause once enabled, Play starts enabled and must send nothing once grayed. The menu is
    // loaded anew for each window, so the first change does not reach the second case.
    const Case cases[] = {
        {"enabled in the answer", kPause, MF_ENABLED, 1, {kPause}},
        {"grayed in the answer", kPlay, MF_GRAYED, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder::get() = Recorder{};
        HWND w = make_window();
        Recorder::get().on_init_popup = [&](HMENU popup, LPARAM lParam) {
            // An lParam of 1 is MAKELONG(1, 0), the Control popup at bar position 1; other popups
            // are left as they are.
            if (lParam == 1) EnableMenuItem(popup, c.changed, MF_BYCOMMAND | c.state);
        };
        POINT control = bar_point(w, 1);
        h.respond([&](Harness& h) {
            HWND popup = open_popup();
            POINT p = item_point(popup, c.position);
            h.click(popup, p.x, p.y);
        });
        // When nothing was chosen the menu is still open: close it.
        h.respond([&](Harness& h) { h.key(VK_MENU); });
        h.click(w, control.x, control.y);
        // When the item was chosen, the responder that presses Alt may not have run. Left in the
        // queue, it would act on the next case's menu.
        h.host().events().clear_responders();
        EXPECT_EQ(Recorder::get().commands(), c.commands);
        DestroyWindow(w);
    }
}

// Opens the same popup twice and compares widths. The plain width has to be measured first,
// because the answer changes the window's own menu and the longer text stays there. A popup
// measured before WM_INITMENUPOPUP was answered would not grow.
TEST_F(MenuTest, PopupIsLaidOutAfterTheAnswer) {
    HWND w = make_window();
    POINT control = bar_point(w, 1);
    // The responder writes to a local by reference, which works because h.click returns only after
    // the responder has closed the menu.
    auto width_of_open_popup = [&] {
        int width = 0;
        h.respond([&](Harness& h) {
            RECT r;
            GetWindowRect(open_popup(), &r);
            width = r.right - r.left;
            h.key(VK_ESCAPE);
            h.key(VK_ESCAPE);
        });
        h.click(w, control.x, control.y);
        return width;
    };
    int plain = width_of_open_popup();
    Recorder::get().on_init_popup = [](HMENU popup, LPARAM) {
        ModifyMenu(popup, kPlay, MF_BYCOMMAND | MF_STRING, kPlay, "&Play everything in the queue");
    };
    EXPECT_GT(width_of_open_popup(), plain);
}

TEST_F(MenuTest, MovingAlongTheBarSwitchesPopups) {
    HWND w = make_window();
    HMENU bar = GetMenu(w);
    POINT file = bar_point(w, 0), help = bar_point(w, 2);
    // The button goes down on File and is let go over Help. That release switches to Help's popup
    // and leaves it open without choosing anything, so the next responder can click About.
    h.respond([&](Harness& h) {
        h.mouse_move(w, help.x, help.y);
        h.mouse_up(w, help.x, help.y);
    });
    h.respond([&](Harness& h) {
        HWND popup = open_popup();
        ASSERT_NE(popup, 0);
        POINT about = item_point(popup, 0);
        h.click(popup, about.x, about.y);
    });
    h.mouse_move(w, file.x, file.y);
    h.mouse_down(w, file.x, file.y);
    auto inits = Recorder::get().of(WM_INITMENUPOPUP);
    ASSERT_EQ(inits.size(), 2u);
    EXPECT_EQ(inits[0].wParam, GetSubMenu(bar, 0));
    EXPECT_EQ(inits[1].wParam, GetSubMenu(bar, 2));
    EXPECT_EQ(inits[1].lParam, MAKELONG(2, 0));
    EXPECT_EQ(Recorder::get().commands(), std::vector<UINT>{kAbout});
    // This release belongs to the press on File, whose menu is already closed; it must not send a
    // second command.
    h.mouse_up(w, file.x, file.y);
    EXPECT_EQ(Recorder::get().commands().size(), 1u);
}

TEST_F(MenuTest, DraggingFromTheBarChoosesWhereTheButtonIsReleased) {
    // A short window: the popup hangs below it, and while the button is held the
    // desktop reports the pointer to the pressed window, in its coordinates.
    HWND w = CreateWindow("MenuTestWindow", "Menus", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 40, 30, 300, 20, 0, 0,
                          kInstance, nullptr);
    SetMenu(w, LoadMenu(kInstance, "TestMenu"));
    h.run_until_idle();
    POINT control = bar_point(w, 1);
    h.respond([&](Harness& h) {
        HWND popup = open_popup();
        ASSERT_NE(popup, 0);
        // Position 4 is Loop, with the separator counted. The rectangle is in screen coordinates
        // and is converted to the pressed window's below.
        RECT item = platform::user::MenuPopupWindow::item_on_screen(popup, 4);
        POINT loop{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
        ScreenToClient(w, &loop);
        RECT client;
        GetClientRect(w, &client);
        // Makes sure the point really lies below the client area, so the release has to be matched
        // to the popup although it is reported to the window.
        ASSERT_GT(loop.y, client.bottom);
        h.mouse_move(w, loop.x, loop.y - 20);
        h.mouse_move(w, loop.x, loop.y);
        h.mouse_up(w, loop.x, loop.y);
    });
    h.mouse_move(w, control.x, control.y);
    h.mouse_down(w, control.x, control.y);
    EXPECT_EQ(Recorder::get().commands(), std::vector<UINT>{kLoop});
}

TEST_F(MenuTest, ClickOutsideClosesWithoutCommand) {
    HWND w = make_window();
    POINT file = bar_point(w, 0);
    // The point is in the window's client coordinates and has to miss File's popup; if that popup
    // grew far enough to cover it, this would click the popup instead.
    h.respond([&](Harness& h) { h.click(w, 200, 80); });
    h.click(w, file.x, file.y);
    EXPECT_EQ(open_popup(), 0);
    EXPECT_TRUE(Recorder::get().commands().empty());
}

// The first responder posts a command and lets time pass, and the second checks the results with
// the popup still open, so the messages must have been delivered from within the menu's own loop.
TEST_F(MenuTest, TimersAndPostedMessagesRunWhileTheMenuIsOpen) {
    HWND w = make_window();
    SetTimer(w, 7, 100, nullptr);
    POINT file = bar_point(w, 0);
    h.respond([&](Harness& h) {
        PostMessage(w, WM_COMMAND, 999, 0);
        h.pass_time(350);
    });
    h.respond([&](Harness& h) {
        EXPECT_NE(open_popup(), 0);
        // A 100 ms timer over 350 ms fires at 100, 200 and 300, hence three ticks.
        EXPECT_EQ(Recorder::get().of(WM_TIMER).size(), 3u);
        EXPECT_EQ(Recorder::get().commands(), std::vector<UINT>{999});
        // Alt closes popup and bar with one key, where Escape would take two.
        h.key(VK_MENU);
    });
    h.click(w, file.x, file.y);
    EXPECT_EQ(open_popup(), 0);
}

}  // namespace menu_test
