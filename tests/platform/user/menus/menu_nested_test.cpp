// Popups inside popups, and popups tracked on their own (TrackPopupMenu).
#include "platform/host/host.h"
#include "tests/platform/user/menus/menu_fixture.h"

namespace menu_test {

using platform::harness::Harness;
using platform::host::kModAlt;

namespace {

// Opens popups from inside other popups by keyboard and by pointer, and shows one popup with no
// bar at all. Each test queues its answers with h.respond before the key, click or call that opens
// the menu, because the choice has to be made while that menu is up. The checks then read the
// command ids and WM_INITMENUPOPUP messages gathered in the shared Recorder. Tests that loop over
// cases reset Recorder first, so one case's messages are not counted in the next.
enum : UINT { kZoomIn = 401, kZoomOut = 402, kFull = 403 };

// "&View" holding "&Zoom" (In, Out) and "&Full screen".
HMENU nested_bar() {
    // MF_POPUP takes the handle of the popup to open, so the menus are built from the inside out.
    // Once attached, each popup belongs to the menu holding it and goes with it, and a window
    // destroys the bar it holds.
    HMENU zoom = CreatePopupMenu();
    AppendMenu(zoom, MF_STRING, kZoomIn, "&In");
    AppendMenu(zoom, MF_STRING, kZoomOut, "&Out");
    HMENU view = CreatePopupMenu();
    AppendMenu(view, MF_POPUP, zoom, "&Zoom");
    AppendMenu(view, MF_STRING, kFull, "&Full screen");
    HMENU bar = CreateMenu();
    AppendMenu(bar, MF_POPUP, view, "&View");
    return bar;
}

}  // namespace

TEST_F(MenuTest, KeyboardEntersAndLeavesNestedPopups) {
    struct Case {
        const char* what;
        std::vector<int> keys;
        UINT command;
        size_t popups_opened;
    };
    // Alt+V opens View with Zoom selected. In the last case Right opens Zoom, Left returns to
    // View, Down reaches Full screen and Enter sends 403. The count stays 2, for View and Zoom,
    // since going back to View does not open it anew.
    const Case cases[] = {
        {"Right opens the nested popup", {VK_RIGHT, VK_DOWN, VK_RETURN}, kZoomOut, 2},
        {"Enter opens it too", {VK_RETURN, VK_RETURN}, kZoomIn, 2},
        {"Left closes it again", {VK_RIGHT, VK_LEFT, VK_DOWN, VK_RETURN}, kFull, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder::get() = Recorder{};
        HWND w = CreateWindow("MenuTestWindow", "Nested", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 40, 30, 300, 120, 0,
                              0, kInstance, nullptr);
        HMENU bar = nested_bar();
        SetMenu(w, bar);
        h.run_until_idle();
        h.respond([&](Harness& h) {
            for (int k : c.keys) h.key(k);
        });
        h.key('V', kModAlt);
        EXPECT_EQ(Recorder::get().commands(), std::vector<UINT>{c.command});
        auto inits = Recorder::get().of(WM_INITMENUPOPUP);
        ASSERT_EQ(inits.size(), c.popups_opened);
        // The second message is for Zoom: position 0 of the bar is View, and position 0 of View is
        // Zoom.
        EXPECT_EQ(inits[1].wParam, GetSubMenu(GetSubMenu(bar, 0), 0));
        EXPECT_EQ(inits[1].lParam, MAKELONG(0, 0));  // its place in the popup holding it
        DestroyWindow(w);
    }
}

TEST_F(MenuTest, PointingAtANestedPopupOpensIt) {
    HWND w = CreateWindow("MenuTestWindow", "Nested", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 40, 30, 300, 120, 0, 0,
                          kInstance, nullptr);
    SetMenu(w, nested_bar());
    h.run_until_idle();
    POINT view = bar_point(w, 0);
    // Declared outside both responders so that the second can tell the nested popup from the one
    // that opened it.
    HWND outer = 0;
    h.respond([&](Harness& h) {
        outer = open_popup();
        POINT zoom = item_point(outer, 0);
        // Only a move, no click: resting on the item has to be enough.
        h.mouse_move(outer, zoom.x, zoom.y);
    });
    h.respond([&](Harness& h) {
        HWND inner = open_popup();
        // Without this stop, a nested popup that failed to open would leave item 1 of View, Full
        // screen, to be clicked instead.
        ASSERT_NE(inner, outer);
        POINT out = item_point(inner, 1);
        h.click(inner, out.x, out.y);
    });
    h.click(w, view.x, view.y);
    EXPECT_EQ(Recorder::get().commands(), std::vector<UINT>{kZoomOut});
}

TEST_F(MenuTest, TrackedPopupChoosesOrCloses) {
    struct Case {
        const char* what;
        bool click_second;
        std::vector<UINT> commands;
    };
    const Case cases[] = {
        {"a click chooses", true, {kZoomOut}},
        {"Escape closes", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder::get() = Recorder{};
        HWND w = make_window();
        HMENU popup = CreatePopupMenu();
        AppendMenu(popup, MF_STRING, kZoomIn, "&In");
        AppendMenu(popup, MF_STRING, kZoomOut, "&Out");
        HWND shown = 0;
        h.respond([&](Harness& h) {
            shown = open_popup();
            ASSERT_NE(shown, 0);
            RECT r;
            GetWindowRect(shown, &r);
            // No alignment flags are passed, so the given point is the popup's top left corner.
            EXPECT_EQ(r.left, 150);
            EXPECT_EQ(r.top, 100);
            if (c.click_second) {
                POINT p = item_point(shown, 1);
                h.click(shown, p.x, p.y);
            } else {
                h.key(VK_ESCAPE);
            }
        });
        // Without TPM_RETURNCMD the result tells success and not the chosen id, so Escape gives
        // TRUE as well.
        EXPECT_TRUE(TrackPopupMenu(popup, 0, 150, 100, 0, w, nullptr));
        // The command is posted, so it reaches the window only once messages have run.
        h.run_until_idle();
        EXPECT_FALSE(IsWindow(shown));
        auto inits = Recorder::get().of(WM_INITMENUPOPUP);
        ASSERT_EQ(inits.size(), 1u);
        EXPECT_EQ(inits[0].wParam, popup);
        EXPECT_EQ(Recorder::get().commands(), c.commands);
        // This popup was never attached to the window, so destroying the window would not free it.
        DestroyMenu(popup);
        DestroyWindow(w);
    }
}

}  // namespace menu_test
