// Menus from the keyboard: F10 or Alt alone selects the bar, Alt with a mnemonic
// opens its popup, arrows walk (separators are passed over, grayed items are
// not), Enter chooses, Escape closes one level, a letter chooses by mnemonic.
#include <functional>
#include <string>

#include "platform/host/host.h"
#include "tests/platform/user/menus/menu_fixture.h"

namespace menu_test {

using platform::harness::Harness;
using platform::host::kModAlt;

// The first key does not return until the menu has closed, so the later keys are queued beforehand
// as a responder, which runs while the menu is open. Each case gets its own window and an empty
// record, so neither selections nor messages carry over to the next one.
TEST_F(MenuTest, KeyboardWalksAndChooses) {
    struct Case {
        const char* what;
        Key first;              // opens the menu
        std::vector<Key> then;  // pressed while it is open
        std::vector<UINT> commands;
        std::vector<WORD> popups;  // bar positions of the popups opened, in order
    };
    // A popup opened from the keyboard starts on its first item. With Alt+C that is Play at 0;
    // Down goes to the grayed Pause at 1, and the next Down skips the separator at 2 and lands on
    // Queue at 3, so Enter sends kQueue. In the Escape case the bar stays selected after popup 1
    // closes, which is why Right and Down then open popup 2.
    const Case cases[] = {
        {"F10 then Enter opens, Enter chooses the first", {VK_F10}, {{VK_RETURN}, {VK_RETURN}}, {kOpen}, {0}},
        {"F10, Right, Down", {VK_F10}, {{VK_RIGHT}, {VK_DOWN}, {VK_RETURN}}, {kPlay}, {1}},
        {"Alt alone selects the bar", {VK_MENU}, {{0, 0, "h"}, {VK_RETURN}}, {kAbout}, {2}},
        {"Alt+letter opens, Down passes the separator",
         {'C', kModAlt},
         {{VK_DOWN}, {VK_DOWN}, {VK_RETURN}},
         {kQueue},
         {1}},
        {"Up wraps to the last item", {'C', kModAlt}, {{VK_UP}, {VK_RETURN}}, {kLoop}, {1}},
        {"Right goes to the next popup", {'C', kModAlt}, {{VK_RIGHT}, {VK_RETURN}}, {kAbout}, {1, 2}},
        {"Left wraps to the last popup", {'F', kModAlt}, {{VK_LEFT}, {VK_RETURN}}, {kAbout}, {0, 2}},
        {"a letter chooses by mnemonic", {'F', kModAlt}, {{0, 0, "x"}}, {kExit}, {0}},
        {"Escape closes one level",
         {'C', kModAlt},
         {{VK_ESCAPE}, {VK_RIGHT}, {VK_DOWN}, {VK_RETURN}},
         {kAbout},
         {1, 2}},
        {"a grayed item is not chosen by Enter",
         {'C', kModAlt},
         {{VK_DOWN}, {VK_RETURN}, {VK_ESCAPE}, {VK_ESCAPE}},
         {},
         {1}},
        {"nor by its letter", {'C', kModAlt}, {{0, 0, "a"}, {VK_ESCAPE}, {VK_ESCAPE}}, {}, {1}},
        {"Escape on the bar closes", {VK_F10}, {{VK_ESCAPE}}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder::get() = Recorder{};
        HWND w = make_window();
        HMENU bar = GetMenu(w);
        h.respond([&](Harness& h) {
            for (const Key& k : c.then) press(h, k);
        });
        press(h, c.first);
        EXPECT_EQ(open_popup(), 0);
        EXPECT_EQ(Recorder::get().commands(), c.commands);
        std::vector<WORD> popups;
        for (const Logged& l : Recorder::get().of(WM_INITMENUPOPUP)) {
            // The low word of lParam is the popup's position in the bar and must lead back to the
            // handle in wParam; the high word would be 1 for the system menu.
            EXPECT_EQ(l.wParam, GetSubMenu(bar, LOWORD(l.lParam)));
            EXPECT_EQ(HIWORD(l.lParam), 0);
            popups.push_back(LOWORD(l.lParam));
        }
        EXPECT_EQ(popups, c.popups);
        DestroyWindow(w);
    }
}

// Six keys give five reports: F10, Right and the two Downs each select something, while the two
// Escapes together add only the closing one. Going back from the popup to the bar is not reported
// as a selection.
TEST_F(MenuTest, WalkingReportsEachSelection) {
    HWND w = make_window();
    HMENU bar = GetMenu(w);
    HMENU control = GetSubMenu(bar, 1);
    h.respond([&](Harness& h) {
        h.key(VK_RIGHT);
        h.key(VK_DOWN);
        h.key(VK_DOWN);
        h.key(VK_ESCAPE);
        h.key(VK_ESCAPE);
    });
    h.key(VK_F10);
    std::vector<std::pair<WPARAM, LPARAM>> selects;
    for (const Logged& l : Recorder::get().of(WM_MENUSELECT)) selects.emplace_back(l.wParam, l.lParam);
    // An item that opens a popup is reported by the popup's handle, a plain item by its command.
    // The low word of lParam holds the flags and the high word the menu that contains the item;
    // flags of 0xFFFF with menu 0 mean the menu has closed.
    const std::vector<std::pair<WPARAM, LPARAM>> expected = {
        {GetSubMenu(bar, 0), MAKELONG(MF_POPUP | MF_HILITE, bar)},
        {control, MAKELONG(MF_POPUP | MF_HILITE, bar)},
        {kPlay, MAKELONG(MF_HILITE, control)},
        {kPause, MAKELONG(MF_GRAYED | MF_HILITE, control)},
        {0, MAKELONG(0xFFFF, 0)},
    };
    EXPECT_EQ(selects, expected);
}

// Two items of a popup share a letter: the one that can be chosen takes it.
TEST_F(MenuTest, ASharedLetterGoesToTheItemThatCanBeChosen) {
    constexpr UINT kFirst = 501, kSecond = 502;
    struct Case {
        UINT first, second;  // MF_GRAYED or MF_ENABLED
        std::vector<UINT> commands;
    };
    const Case cases[] = {
        {MF_GRAYED, MF_ENABLED, {kSecond}},
        {MF_ENABLED, MF_ENABLED, {kFirst}},
        {MF_ENABLED, MF_GRAYED, {kFirst}},
        {MF_GRAYED, MF_GRAYED, {}},
    };
    HWND w = make_window();
    HMENU popup = CreatePopupMenu();
    AppendMenu(popup, MF_STRING, kFirst, "P&ause");
    AppendMenu(popup, MF_STRING, kSecond, "Queue &all");
    HMENU bar = CreateMenu();
    AppendMenu(bar, MF_POPUP, popup, "&Edit");
    SetMenu(w, bar);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " " << c.second);
        Recorder::get() = Recorder{};
        // All cases share one popup, so both items are set each time; otherwise a state from the
        // previous case would remain.
        EnableMenuItem(popup, kFirst, MF_BYCOMMAND | c.first);
        EnableMenuItem(popup, kSecond, MF_BYCOMMAND | c.second);
        // From the bar, "e" opens Edit and "a" tries the shared letter. If nothing was chosen, the
        // first Escape closes the popup and the second leaves the bar, so F10 can return even when
        // both items are grayed.
        h.respond([](Harness& h) { h.type("ea\x1b\x1b"); });
        h.key(VK_F10);
        h.host().events().clear_responders();
        EXPECT_EQ(open_popup(), 0);
        EXPECT_EQ(Recorder::get().commands(), c.commands);
    }
    DestroyWindow(w);
}

TEST_F(MenuTest, UnknownMnemonicBeepsAndOpensNothing) {
    HWND w = make_window();
    h.key('Z', kModAlt);
    EXPECT_EQ(h.beeps().size(), 1u);
    // Without WM_INITMENU the menu was never entered, so no responder is needed to close it.
    EXPECT_TRUE(Recorder::get().of(WM_INITMENU).empty());
    EXPECT_EQ(open_popup(), 0);
    DestroyWindow(w);
}

}  // namespace menu_test
