// A window's menus as a screen reader reads and uses them: the bar, a menu
// for each popup, the items with their grayed and checked states; choosing
// one goes through the owner's own menu messages.
#include <gtest/gtest.h>

#include "accessibility_fixture.h"

namespace access_test {
namespace {

using namespace platform::host;

// Builds a window with two popups on its menu bar, then reads, chooses and changes their items
// through the accessibility service. The window procedure records the menu messages it gets and,
// as the Control popup opens, enables or grays Pause according to a flag the test sets. Requests
// wait until run_until_idle, so a test asks, runs the loop and only then compares the answers with
// the recorded messages. The record and the flag are static and outlast a test; make_window resets
// both, so it has to be called first.
enum : UINT { kOpen = 141, kExit = 155, kPlayItem = 156, kPauseItem = 157, kLoop = 158 };

// The tests find these by position: the separator counts as a child, which puts Exit at 2.
const MENUITEMTEMPLATE kFile[] = {
    {MF_STRING, kOpen, "&Open playlist file...", nullptr, 0},
    {MF_SEPARATOR, 0, nullptr, nullptr, 0},
    {MF_STRING, kExit, "E&xit\tAlt-F4", nullptr, 0},
};
// Read by position too: Play 0, Pause 1, Loop 2. Pause starts grayed and Loop checked, which the
// first test expects before any popup has opened.
const MENUITEMTEMPLATE kControl[] = {
    {MF_STRING, kPlayItem, "&Play", nullptr, 0},
    {MF_STRING | MF_GRAYED, kPauseItem, "P&ause", nullptr, 0},
    {MF_STRING | MF_CHECKED, kLoop, "&Loop", nullptr, 0},
};
// Inside this namespace the name hides the fixture's control id kBar. The order matters, since the
// window procedure knows Control by its position, 1.
const MENUITEMTEMPLATE kBar[] = {
    {MF_POPUP, 0, "&File", kFile, static_cast<int>(std::size(kFile))},
    {MF_POPUP, 0, "&Control", kControl, static_cast<int>(std::size(kControl))},
};
const MENUTEMPLATE kMenu = {"AccessMenu", kBar, static_cast<int>(std::size(kBar))};

struct Seen {
    UINT message;
    WPARAM wParam;
};

std::vector<Seen>& seen() {
    static std::vector<Seen> s;
    return s;
}

// Grays Pause and enables it again as the program does: only when its popup opens.
bool& playing() {
    static bool p = false;
    return p;
}

LRESULT menu_window_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITMENU || message == WM_INITMENUPOPUP || message == WM_COMMAND)
        seen().push_back({message, wParam});
    // For WM_INITMENUPOPUP the low word of lParam is the popup's position in the bar, 0 for File
    // and 1 for Control, and wParam is the popup's handle. Setting the state here, before the
    // popup is used, lets a choice made in the same opening see it.
    if (message == WM_INITMENUPOPUP && LOWORD(lParam) == 1)
        EnableMenuItem(static_cast<HMENU>(wParam), kPauseItem, MF_BYCOMMAND | (playing() ? MF_ENABLED : MF_GRAYED));
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class AccessMenus : public AccessTest {
protected:
    HWND make_window() {
        seen().clear();
        playing() = false;
        WNDCLASS wc{};
        wc.lpfnWndProc = menu_window_proc;
        // A window class takes a system colour in place of a brush as its index plus one, so that
        // index 0 is not mistaken for no brush.
        wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = "AccessMenuWindow";
        RegisterClass(&wc);
        HWND hwnd = CreateWindow("AccessMenuWindow", "Menus", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 40,
                                 30, 300, 120, 0, LoadMenuIndirect(&kMenu), 0, nullptr);
        h.run_until_idle();
        return hwnd;
    }
    std::vector<UINT> commands() {
        std::vector<UINT> out;
        for (const Seen& s : seen())
            if (s.message == WM_COMMAND) out.push_back(s.wParam);
        return out;
    }
};

TEST_F(AccessMenus, TheBarHoldsAMenuForEachPopupWithItsItems) {
    HWND hwnd = make_window();
    std::vector<AccessibleId> top = access().children(id_of(hwnd));
    ASSERT_FALSE(top.empty());
    AccessibleNode bar = access().node(top[0]);
    EXPECT_EQ(bar.role, AccessibleRole::MenuBar);
    EXPECT_EQ(bar.child_count, 2);
    EXPECT_TRUE(bar.states & kStateShowing);

    AccessibleId control = access().find(AccessibleRole::Menu, "Control", id_of(hwnd));
    ASSERT_NE(control, kNoAccessible);
    EXPECT_EQ(access().node(control).parent, top[0]);
    EXPECT_EQ(access().node(control).index_in_parent, 1);
    std::vector<AccessibleId> items = access().children(control);
    ASSERT_EQ(items.size(), 3u);
    AccessibleNode play = access().node(items[0]), pause = access().node(items[1]), loop = access().node(items[2]);
    EXPECT_EQ(play.role, AccessibleRole::MenuItem);
    EXPECT_EQ(play.name, "Play");
    EXPECT_TRUE(play.states & kStateSensitive);
    EXPECT_FALSE(pause.states & kStateSensitive);
    EXPECT_TRUE(loop.states & kStateChecked);
    EXPECT_EQ(pause.parent, control);
    // A closed menu's items are not on the screen.
    EXPECT_FALSE(play.states & kStateShowing);

    AccessibleId file = access().find(AccessibleRole::Menu, "File", id_of(hwnd));
    std::vector<AccessibleId> file_items = access().children(file);
    EXPECT_EQ(access().node(file_items[1]).role, AccessibleRole::Separator);
    // The name drops both the & and everything from the tab on: "E&xit\tAlt-F4" reads as "Exit".
    EXPECT_EQ(access().node(file_items[2]).name, "Exit");
}

TEST_F(AccessMenus, ChoosingAnItemOpensTheMenusToItFirstAsAPersonDoes) {
    HWND hwnd = make_window();
    AccessibleId control = access().find(AccessibleRole::Menu, "Control", id_of(hwnd));
    AccessibleId pause = access().children(control)[1];

    // Grayed, the item cannot be chosen, and the owner had its say first.
    access().request_action(pause);
    h.run_until_idle();
    // Stops the test here if the messages did not come, since the next lines index the record.
    ASSERT_GE(seen().size(), 2u);
    EXPECT_EQ(seen()[0].message, static_cast<UINT>(WM_INITMENU));
    EXPECT_EQ(seen()[1].message, static_cast<UINT>(WM_INITMENUPOPUP));
    EXPECT_TRUE(commands().empty());

    // Once the owner enables it as its popup opens, it is chosen.
    playing() = true;
    // Pause is still grayed from the first try when this is asked. The request can succeed only if
    // the item's state is judged after WM_INITMENUPOPUP has reached the owner, not when the
    // request is made.
    access().request_action(pause);
    access().request_action(access().find(AccessibleRole::MenuItem, "Exit", id_of(hwnd)));
    h.run_until_idle();
    // The answers pile up over the whole test: false from the first run, then true for Pause and
    // for Exit.
    EXPECT_EQ(access().answers(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(commands(), (std::vector<UINT>{kPauseItem, kExit}));
    EXPECT_TRUE(access().node(pause).states & kStateSensitive);
}

TEST_F(AccessMenus, ItemStatesAndTextsChangeWithEventsAndTheLoopMovesTheFocus) {
    HWND hwnd = make_window();
    access().listen(true);
    access().clear_events();
    HMENU menu = GetMenu(hwnd);
    AccessibleId control = access().find(AccessibleRole::Menu, "Control", id_of(hwnd));
    AccessibleId pause = access().children(control)[1];
    AccessibleId play = access().children(control)[0];
    EnableMenuItem(menu, kPauseItem, MF_BYCOMMAND | MF_ENABLED);
    EnableMenuItem(menu, kPauseItem, MF_BYCOMMAND | MF_ENABLED);  // no change, no event
    ModifyMenu(menu, kPlayItem, MF_BYCOMMAND | MF_STRING, kPlayItem, "&Stop");

    std::vector<AccessibleEvent> states = events(AccessibleEventType::StateChanged);
    // One change of the item gives two state events; the repeated call adds none.
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].id, pause);
    EXPECT_TRUE(states[0].on);
    std::vector<AccessibleEvent> names = events(AccessibleEventType::NameChanged);
    ASSERT_EQ(names.size(), 1u);
    // The id was taken before ModifyMenu, so an item must keep its id when its text changes.
    EXPECT_EQ(names[0].id, play);
    EXPECT_EQ(names[0].text, "Stop");

    // Alt, Right, Down: the loop selects Control and then its first item, each a focus.
    access().clear_events();
    // The keys are handed over before Alt is pressed, because the menu runs its own loop and the
    // checks after h.key expect it to be over. Alt selects File, Down opens it on its first item,
    // one Escape closes the popup and the next leaves the bar.
    h.respond([&](platform::harness::Harness& hh) {
        hh.key(VK_DOWN);
        hh.key(VK_ESCAPE);
        hh.key(VK_ESCAPE);
    });
    h.key(VK_MENU);
    std::vector<AccessibleId> focus;
    for (const AccessibleEvent& e : events(AccessibleEventType::Focus)) focus.push_back(e.id);
    // Closing the popup may report further focus moves, so only the first two and the last are
    // compared.
    ASSERT_GE(focus.size(), 2u);
    EXPECT_EQ(focus[0], access().find(AccessibleRole::Menu, "File", id_of(hwnd)));
    EXPECT_EQ(focus[1], access().children(access().find(AccessibleRole::Menu, "File", id_of(hwnd)))[0]);
    EXPECT_EQ(focus.back(), id_of(hwnd)) << "the focus goes back when the menu closes";
}

}  // namespace
}  // namespace access_test
