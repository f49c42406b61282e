// The system menu: its items grayed by the window's style, opened with
// Alt+Space, its Close and Minimize as system commands, and Alt+F4.
#include "platform/host/host.h"
#include "tests/platform/user/menus/menu_fixture.h"

namespace menu_test {

using platform::harness::Harness;
using platform::host::kModAlt;

namespace {

// Opens the system menu from the keyboard and checks its grayed items, the commands it sends and
// that it needs no menu bar. The helper holds Alt down around a typed space, and the tests queue
// their answer with h.respond before calling it. Choices are read back as WM_SYSCOMMAND ids, apart
// from the ordinary commands, while WM_INITMENUPOPUP shows which menu opened. Alt+F4 is tested
// without any menu being opened.
void alt_space(Harness& h) {
    h.key_down(VK_MENU);
    h.type(" ");
    h.key_up(VK_MENU);
}

}  // namespace

TEST_F(MenuTest, SystemMenuGraysWhatTheWindowCannotDo) {
    struct Case {
        const char* what;
        DWORD style;
        // Ids from the list of all six commands that are missing here are expected to be enabled,
        // so each case checks both states.
        std::vector<UINT> grayed;
    };
    const DWORD base = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
    // Each box or sizing frame in the style frees its own command: adding WS_MINIMIZEBOX to the
    // base takes SC_MINIMIZE off the list. Restore stays grayed even with every style present,
    // because the window is neither minimized nor maximized.
    const Case cases[] = {
        {"no boxes, no sizing frame", base, {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE}},
        {"a minimize box", base | WS_MINIMIZEBOX, {SC_RESTORE, SC_SIZE, SC_MAXIMIZE}},
        {"an overlapped window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {SC_RESTORE}},
    };
    const UINT all[] = {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder::get() = Recorder{};
        HWND w = make_window(c.style);
        HMENU sys = GetSystemMenu(w, FALSE);
        ASSERT_NE(sys, 0);
        // Six commands and one separator.
        EXPECT_EQ(GetMenuItemCount(sys), 7);
        h.respond([&](Harness& h) {
            for (UINT id : all) {
                bool grayed = std::find(c.grayed.begin(), c.grayed.end(), id) != c.grayed.end();
                // MF_ENABLED is zero, so equality also rules out other flags, such as a check
                // mark.
                EXPECT_EQ(GetMenuState(sys, id, MF_BYCOMMAND), grayed ? MF_GRAYED : MF_ENABLED) << id;
            }
            h.key(VK_ESCAPE);
        });
        alt_space(h);
        auto inits = Recorder::get().of(WM_INITMENUPOPUP);
        ASSERT_EQ(inits.size(), 1u);
        EXPECT_EQ(inits[0].wParam, sys);
        // The high word is 1 for a system menu and 0 for other popups.
        EXPECT_EQ(HIWORD(inits[0].lParam), 1);
        EXPECT_EQ(LOWORD(inits[0].lParam), 0);
        DestroyWindow(w);
    }
}

TEST_F(MenuTest, SystemMenuCommands) {
    struct Case {
        const char* what;
        // Receives the open popup because a click needs a window to aim at; the keyboard cases
        // ignore it.
        std::function<void(Harness&, HWND)> choose;
        UINT command;
    };
    const Case cases[] = {
        {"Close by its letter", [](Harness& h, HWND) { h.type("c"); }, SC_CLOSE},
        {"Close by the arrows",
         [](Harness& h, HWND) {
             // Up wraps round from the top of the menu to its last item, Close.
             h.key(VK_UP);
             h.key(VK_RETURN);
         },
         SC_CLOSE},
        {"Minimize by a click",
         [](Harness& h, HWND popup) {
             // Positions count from 0: Restore, Move, Size, Minimize.
             POINT p = item_point(popup, 3);
             h.click(popup, p.x, p.y);
         },
         SC_MINIMIZE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder::get() = Recorder{};
        HWND w = make_window();
        // open_popup is called inside the responder, since no popup exists yet when the responder
        // is queued.
        h.respond([&](Harness& h) { c.choose(h, open_popup()); });
        alt_space(h);
        // Alt+Space itself asks for the menu as SC_KEYMENU; the chosen item follows.
        EXPECT_EQ(Recorder::get().commands(WM_SYSCOMMAND), (std::vector<UINT>{SC_KEYMENU, c.command}));
        // A system command must not reach the program as an ordinary menu command too.
        EXPECT_TRUE(Recorder::get().commands().empty());
        if (c.command == SC_CLOSE) {
            // The default procedure turns it into WM_CLOSE, which destroys the window.
            EXPECT_EQ(Recorder::get().of(WM_CLOSE).size(), 1u);
            EXPECT_FALSE(IsWindow(w));
        } else {
            EXPECT_TRUE(IsIconic(w));
            // Only the minimized window is still there to destroy; Close has already destroyed its
            // own.
            DestroyWindow(w);
        }
    }
}

TEST_F(MenuTest, AltF4ClosesTheActiveWindow) {
    HWND w = make_window();
    h.key(VK_F4, kModAlt);
    // Exactly one system command: unlike Alt+Space, this key sends no SC_KEYMENU first.
    EXPECT_EQ(Recorder::get().commands(WM_SYSCOMMAND), std::vector<UINT>{SC_CLOSE});
    EXPECT_EQ(Recorder::get().of(WM_CLOSE).size(), 1u);
    EXPECT_FALSE(IsWindow(w));
}

}  // namespace menu_test

namespace menu_test {

// A window without a menu bar, as a dialog box is, still has its system menu.
TEST_F(MenuTest, AltSpaceOpensTheSystemMenuOfAWindowWithoutABar) {
    HWND w = CreateWindow("MenuTestWindow", "No bar", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 40, 30, 300,
                          120, 0, 0, kInstance, nullptr);
    h.run_until_idle();
    // Stays 0 if the responder never runs, which the check after alt_space would catch.
    HWND popup = 0;
    h.respond([&](Harness& h) {
        popup = open_popup();
        h.key(VK_ESCAPE);
    });
    alt_space(h);
    EXPECT_NE(popup, 0);
    auto inits = Recorder::get().of(WM_INITMENUPOPUP);
    ASSERT_EQ(inits.size(), 1u);
    EXPECT_EQ(inits[0].wParam, GetSystemMenu(w, FALSE));
    EXPECT_EQ(HIWORD(inits[0].lParam), 1);
    DestroyWindow(w);
}

}  // namespace menu_test
