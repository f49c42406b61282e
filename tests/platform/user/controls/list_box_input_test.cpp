// Selecting in a list box with the mouse and the keyboard, through the dialog's
// loop, and what the parent is told; the scroll bar that comes with overflow.
#include "lists_fixture.h"

namespace lists_test {
namespace {

// Sends clicks, drags, keys and wheel turns to a twelve-item list box in a dialog and checks its
// selection, its top item and the codes its parent receives. A second list without LBS_NOTIFY
// shows which codes depend on that style, and a button gives the focus somewhere else to be.
// Notifications gather in a recorder, so a test calls forget() before the step whose codes it
// compares. Expected positions are worked out from the number of visible rows, so they do not
// depend on the font.
constexpr int kButton = 5;
constexpr int kList = 10;
constexpr int kQuiet = 11;
// Without LBS_SORT an item's index is the order in which it was added, which the tests rely on.
constexpr DWORD kStyle = kChild | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY;

class ListBoxInput : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        make_dialog({{5, 5, 40, 14, kButton, kChild | WS_TABSTOP | BS_PUSHBUTTON, "BUTTON", "Go"},
                     {5, 25, 80, 50, kList, kStyle, "LISTBOX", ""},
                     {100, 25, 80, 50, kQuiet, kChild | WS_BORDER | WS_TABSTOP, "LISTBOX", ""}});
        for (int i = 0; i < 12; ++i) {
            // The first letters repeat a, b, c: item 4 is "bitem4", and "b" begins items 1, 4, 7
            // and 10.
            std::string t = std::string(1, static_cast<char>('a' + i % 3)) + "item" + std::to_string(i);
            send_text(kList, LB_ADDSTRING, 0, t.c_str());
        }
        add_all(kQuiet, LB_ADDSTRING, {"x", "y"});
        h.run_until_idle();
        // Comes after the idle run, so that codes from creating and showing the dialog are not
        // taken for a test's own.
        forget();
    }
    int selection() { return static_cast<int>(send(kList, LB_GETCURSEL)); }
    int page() {
        RECT c;
        GetClientRect(item(kList), &c);
        // Whole rows only: the division drops a row that is partly visible.
        return c.bottom / static_cast<int>(send(kList, LB_GETITEMHEIGHT));
    }
};

TEST_F(ListBoxInput, AClickSelectsFocusesAndNotifies) {
    POINT p = item_point(kList, 2);
    h.click(item(kList), p.x, p.y);
    EXPECT_EQ(selection(), 2);
    EXPECT_EQ(GetFocus(), item(kList));
    // The focus is reported before the selection, and the order is part of the check.
    EXPECT_EQ(codes(kList), (std::vector<WORD>{LBN_SETFOCUS, LBN_SELCHANGE}));
    // The same item again changes nothing.
    forget();
    // The list has the focus and the item is already selected, so neither code is due.
    h.click(item(kList), p.x, p.y);
    EXPECT_TRUE(codes(kList).empty());
    // Without LBS_NOTIFY only the focus is told.
    forget();
    h.click(item(kQuiet), 5, 2);
    EXPECT_EQ(SendMessage(item(kQuiet), LB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(codes(kQuiet), (std::vector<WORD>{LBN_SETFOCUS}));
    EXPECT_EQ(codes(kList), (std::vector<WORD>{LBN_KILLFOCUS}));
    for (const Command& c : recorder().commands) EXPECT_EQ(c.control, item(c.id));
}

TEST_F(ListBoxInput, ADoubleClickOnAnItemIsReportedAfterTheSelection) {
    POINT p = item_point(kList, 1);
    h.double_click(item(kList), p.x, p.y);
    EXPECT_EQ(selection(), 1);
    EXPECT_EQ(codes(kList), (std::vector<WORD>{LBN_SETFOCUS, LBN_SELCHANGE, LBN_DBLCLK}));
    // Below the last item there is nothing to double-click.
    send(kList, LB_RESETCONTENT);
    send_text(kList, LB_ADDSTRING, 0, "only");
    forget();
    // The point was inside item 1, so three times its height lies well below the single item left.
    // The list already has the focus, so no focus code comes either.
    h.double_click(item(kList), 5, p.y * 3);
    EXPECT_TRUE(codes(kList).empty());
}

TEST_F(ListBoxInput, DraggingTracksTheSelectionAndScrollsPastTheEdge) {
    POINT from = item_point(kList, 0);
    POINT to = item_point(kList, 2);
    h.drag(item(kList), from.x, from.y, to.x, to.y);
    EXPECT_EQ(selection(), 2);
    EXPECT_EQ(GetCapture(), 0);
    std::vector<WORD> changes = codes(kList);
    // One change comes from pressing on item 0 and at least one more from moving on to item 2.
    EXPECT_GE(std::count(changes.begin(), changes.end(), LBN_SELCHANGE), 2);
    RECT c;
    GetClientRect(item(kList), &c);
    // The button is released 5 pixels below the client area. The list must have scrolled by then,
    // with the selection on its last whole visible row.
    h.drag(item(kList), from.x, from.y, from.x, c.bottom + 5);
    EXPECT_GT(send(kList, LB_GETTOPINDEX), 0);
    EXPECT_EQ(selection(), send(kList, LB_GETTOPINDEX) + page() - 1);
}

TEST_F(ListBoxInput, KeysMoveTheSelection) {
    h.click(item(kList), 5, 2);
    struct Case {
        int key;
        int expected;
    };
    int last = 11;
    // The cases form a chain, each starting where the one before ended. Page Down from the top
    // goes to the last visible row, so with a page of 4 it selects item 3.
    const Case cases[] = {
        {VK_DOWN, 1}, {VK_DOWN, 2},          {VK_UP, 1},    {VK_END, last}, {VK_DOWN, last}, {VK_HOME, 0},
        {VK_UP, 0},   {VK_NEXT, page() - 1}, {VK_PRIOR, 0},
    };
    for (const Case& c : cases) {
        forget();
        int before = selection();
        h.key(c.key);
        EXPECT_EQ(selection(), c.expected) << "key " << c.key;
        // A key that cannot move the selection, such as Down on the last item, sends no code.
        EXPECT_EQ(codes(kList).size(), before == c.expected ? 0u : 1u) << "key " << c.key;
        int top = static_cast<int>(send(kList, LB_GETTOPINDEX));
        EXPECT_TRUE(c.expected >= top && c.expected < top + page()) << "key " << c.key;
    }
}

TEST_F(ListBoxInput, ALetterCyclesThroughTheItemsThatBeginWithIt) {
    h.click(item(kList), 5, 2);
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        h.type("B");
        seen.push_back(selection());
    }
    // The search starts after the selected item, ignores case and wraps, so the fifth "B" is back
    // at 1.
    EXPECT_EQ(seen, (std::vector<int>{1, 4, 7, 10, 1}));
    h.type("q");
    // A letter that begins no item leaves the selection alone.
    EXPECT_EQ(selection(), 1);
}

TEST_F(ListBoxInput, TabbingInAndOutTellsTheParent) {
    SetFocus(item(kButton));
    forget();
    h.key(VK_TAB);
    EXPECT_EQ(GetFocus(), item(kList));
    h.key(VK_TAB);
    EXPECT_EQ(GetFocus(), item(kQuiet));
    // Only focus codes: tabbing in does not report a change of selection.
    EXPECT_EQ(codes(kList), (std::vector<WORD>{LBN_SETFOCUS, LBN_KILLFOCUS}));
}

TEST_F(ListBoxInput, TheWheelAndTheScrollBarMoveTheTopItem) {
    int min = -1, max = -1;
    GetScrollRange(item(kList), SB_VERT, &min, &max);
    EXPECT_EQ(min, 0);
    // The range counts top positions, not items: with 4 visible rows the last useful top is 8.
    EXPECT_EQ(max, 12 - page());
    // The wheel turns the list that has the focus.
    h.click(item(kList), 5, 2);
    h.wheel(item(kList), 5, 5, -1);
    // One notch moves three items, and the scroll bar's position follows the top item.
    EXPECT_EQ(send(kList, LB_GETTOPINDEX), 3);
    EXPECT_EQ(GetScrollPos(item(kList), SB_VERT), 3);
    h.wheel(item(kList), 5, 5, 1);
    EXPECT_EQ(send(kList, LB_GETTOPINDEX), 0);
    struct Case {
        WPARAM code;
        int position;
        int top;
    };
    // These run as a chain too. Page Down is expected at 1 + page(), which the last top position,
    // 12 - page(), allows for pages of up to 5 rows.
    const Case cases[] = {{SB_LINEDOWN, 0, 1},   {SB_PAGEDOWN, 0, 1 + page()}, {SB_LINEUP, 0, page()},
                          {SB_THUMBTRACK, 2, 2}, {SB_BOTTOM, 0, 12 - page()},  {SB_TOP, 0, 0}};
    for (const Case& c : cases) {
        // The code travels in wParam and the thumb's position in the low word of lParam; only
        // SB_THUMBTRACK has a use for the position.
        send(kList, WM_VSCROLL, c.code, MAKELPARAM(static_cast<WORD>(c.position), 0));
        EXPECT_EQ(send(kList, LB_GETTOPINDEX), c.top) << c.code;
    }
    // When everything fits, there is no range to scroll and no bar.
    while (send(kList, LB_GETCOUNT) > 2) send(kList, LB_DELETESTRING, 0);
    GetScrollRange(item(kList), SB_VERT, &min, &max);
    EXPECT_EQ(max, 0);
    RECT window, client;
    GetWindowRect(item(kList), &window);
    GetClientRect(item(kList), &client);
    // The 2 is one pixel of border on each side, so no width is left over for a scroll bar.
    EXPECT_EQ(client.right, window.right - window.left - 2);
}

}  // namespace
}  // namespace lists_test
