// Owner-drawn list boxes: measured once while the dialog is made, drawn through
// the draw record, and a focus rectangle drawn by inversion that appears and
// disappears exactly once per focus change.
#include <map>

#include "lists_fixture.h"

namespace lists_test {
namespace {

constexpr int kButton = 5;
constexpr int kList = 10;
constexpr int kNoStrings = 11;
constexpr DWORD kOwner = kChild | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_OWNERDRAWFIXED;

// What an owner that inverts its focus rectangle shows: per item, whether the
// rectangle is on screen, and how often that changed.
class FocusTracker {
public:
    // Replays the records in the order the program's drawing works: a full or selection draw wipes
    // the rectangle, then a focus action or state inverts it. For an item whose rectangle is on,
    // ODA_SELECT with ODS_FOCUS wipes and redraws it, so nothing flips, while ODA_FOCUS alone
    // turns it off and counts one flip.
    void feed(const std::vector<DRAWITEMSTRUCT>& draws) {
        for (const auto& d : draws) {
            if (d.itemID < 0) continue;
            // An item seen for the first time starts as false, meaning no rectangle.
            bool before = shown_[d.itemID];
            bool now = before;
            if (d.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) now = false;  // repainted whole
            if ((d.itemAction & ODA_FOCUS) || (d.itemState & ODS_FOCUS)) now = !now;
            shown_[d.itemID] = now;
            // Counted per record, so a rectangle that goes off and on again within one step counts
            // as two flips even though it ends where it began.
            if (now != before) ++flips_[d.itemID];
        }
    }
    std::vector<int> shown() const {
        std::vector<int> out;
        for (auto [item, on] : shown_)
            if (on) out.push_back(item);
        return out;
    }
    // Empties the counts but keeps shown_, so each step is judged on its own changes while the
    // picture of the screen carries on.
    std::map<int, int> take_flips() { return std::exchange(flips_, {}); }

private:
    std::map<int, bool> shown_;
    std::map<int, int> flips_;
};

class OwnerDrawnList : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        recorder().measure_height = 16;
        make_dialog({{5, 5, 40, 14, kButton, kChild | WS_TABSTOP | BS_PUSHBUTTON, "BUTTON", "Go"},
                     {5, 25, 80, 50, kList, kOwner | LBS_HASSTRINGS, "LISTBOX", ""},
                     {100, 25, 80, 50, kNoStrings, kOwner, "LISTBOX", ""}});
    }
    void fill(int count) {
        // The list is not sorted, so "entry 10" sits at index 10 and not after "entry 1".
        for (int i = 0; i < count; ++i) send_text(kList, LB_ADDSTRING, 0, ("entry " + std::to_string(i)).c_str());
        h.run_until_idle();
    }
    // Feeds what was drawn since the last step.
    void step() {
        // Pending paints must be finished before the records are read. They are then forgotten,
        // because feeding the same focus record twice would invert the tracked rectangle a second
        // time.
        h.run_until_idle();
        tracker.feed(draws_of(kList));
        forget();
    }
    FocusTracker tracker;
};

TEST_F(OwnerDrawnList, ItemsAreMeasuredOnceWhileTheDialogIsMade) {
    // One request per owner-drawn list, not one per item, in template order, so the first belongs
    // to kList.
    ASSERT_EQ(recorder().measures.size(), 2u);
    for (const Measure& m : recorder().measures) {
        EXPECT_TRUE(m.before_init);
        EXPECT_EQ(m.record.CtlType, ODT_LISTBOX);
        EXPECT_EQ(m.record.itemID, 0u);
    }
    EXPECT_EQ(recorder().measures[0].record.CtlID, static_cast<UINT>(kList));
    EXPECT_EQ(send(kList, LB_GETITEMHEIGHT), 16);
    fill(3);
    // A font with 30-pixel characters is much taller than the 16-pixel items, so a list that took
    // its item height from the font would show it in the check below.
    HFONT font =
        CreateFont(-30, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, VARIABLE_PITCH | FF_SWISS, "Arial");
    send(kList, WM_SETFONT, font, TRUE);
    EXPECT_EQ(recorder().measures.size(), 2u);
    EXPECT_EQ(send(kList, LB_GETITEMHEIGHT), 16);
    // The list still uses the font, so the dialog goes first. TearDown checks IsWindow and does
    // not destroy it again.
    DestroyWindow(dialog_);
    DeleteObject(font);
}

TEST_F(OwnerDrawnList, TheDrawRecordDescribesTheItem) {
    fill(3);
    // Any recognisable value would do; this one is 11 * 65536 + 2 = 720898, with both words
    // non-zero so that losing either half would show.
    send(kList, LB_SETITEMDATA, 1, MAKELONG(2, 11));
    forget();
    // Nothing is selected and the list does not have the focus, so a full repaint gives one
    // ODA_DRAWENTIRE record per item with an empty state.
    InvalidateRect(item(kList), nullptr, TRUE);
    h.run_until_idle();
    std::vector<DRAWITEMSTRUCT> draws = draws_of(kList);
    ASSERT_EQ(draws.size(), 3u);
    const DRAWITEMSTRUCT& d = draws[1];
    EXPECT_EQ(d.CtlType, ODT_LISTBOX);
    EXPECT_EQ(d.itemID, 1);
    EXPECT_EQ(d.itemAction, ODA_DRAWENTIRE);
    EXPECT_EQ(d.itemState, 0u);
    EXPECT_EQ(d.hwndItem, item(kList));
    EXPECT_EQ(d.itemData, static_cast<DWORD>(MAKELONG(2, 11)));
    RECT expected;
    send(kList, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&expected));
    EXPECT_TRUE(EqualRect(&d.rcItem, &expected));
}

TEST_F(OwnerDrawnList, TextsAreKeptOnlyWithHasStrings) {
    fill(1);
    char buffer[16] = "";
    // The result is the length without the terminating zero: "entry 0" has 7 characters.
    EXPECT_EQ(send(kList, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(buffer)), 7);
    EXPECT_STREQ(buffer, "entry 0");
    // Without LBS_HASSTRINGS the lParam is not read as a pointer but kept as the item's 32-bit
    // value. The 0 returned is the index of the new item.
    EXPECT_EQ(send(kNoStrings, LB_ADDSTRING, 0, 0x12345678), 0);
    DWORD data = 0;
    // For such a list LB_GETTEXT copies the value itself, so the buffer is a DWORD and the result
    // is its 4 bytes.
    EXPECT_EQ(send(kNoStrings, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(&data)), 4);
    EXPECT_EQ(data, 0x12345678u);
    EXPECT_EQ(send(kNoStrings, LB_GETITEMDATA, 0), 0x12345678);
    // A start of -1 searches from the first item, and the match is on the stored value.
    EXPECT_EQ(send(kNoStrings, LB_FINDSTRING, static_cast<WPARAM>(-1), 0x12345678), 0);
}

TEST_F(OwnerDrawnList, AnEmptyListWithTheFocusDrawsOnlyTheFocus) {
    forget();
    SetFocus(item(kList));
    h.run_until_idle();
    std::vector<DRAWITEMSTRUCT> draws = draws_of(kList);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].itemID, -1);
    EXPECT_EQ(draws[0].itemAction, ODA_FOCUS);
    EXPECT_EQ(draws[0].itemState & ODS_FOCUS, static_cast<UINT>(ODS_FOCUS));
}

TEST_F(OwnerDrawnList, ASelectionChangeTakesTheFocusAwayBeforeAndPutsItBackAfter) {
    fill(4);
    // Items are 16 pixels high, so y = 2 hits item 0, which becomes selected and takes the focus
    // rectangle.
    h.click(item(kList), 5, 2);
    forget();
    h.key(VK_DOWN);
    struct Draw {
        int item;
        UINT action;
        UINT state;
    };
    std::vector<Draw> got;
    for (const auto& d : draws_of(kList)) got.push_back({d.itemID, d.itemAction, d.itemState});
    // The rectangle leaves item 0 while it is still selected, then both items are repainted, and
    // only then does item 1 get it. The two ODA_SELECT records must not carry ODS_FOCUS: the
    // program would draw the rectangle with the fill, and the ODA_FOCUS that follows would invert
    // it away.
    const Draw expected[] = {{0, ODA_FOCUS, ODS_SELECTED},
                             {0, ODA_SELECT, 0},
                             {1, ODA_SELECT, ODS_SELECTED},
                             {1, ODA_FOCUS, ODS_SELECTED | ODS_FOCUS}};
    // Stops the test on a mismatch, since the loop below indexes expected by the size of got.
    ASSERT_EQ(got.size(), std::size(expected));
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].item, expected[i].item) << i;
        EXPECT_EQ(got[i].action, expected[i].action) << i;
        EXPECT_EQ(got[i].state, expected[i].state) << i;
    }
    // Without the focus only the two selections are drawn.
    SetFocus(item(kButton));
    h.run_until_idle();
    forget();
    send(kList, LB_SETCURSEL, 3);
    h.run_until_idle();
    std::vector<std::pair<int, UINT>> unfocused;
    for (const auto& d : draws_of(kList)) unfocused.push_back({d.itemID, d.itemAction});
    EXPECT_EQ(unfocused, (std::vector<std::pair<int, UINT>>{{1, ODA_SELECT}, {3, ODA_SELECT}}));
}

TEST_F(OwnerDrawnList, TheFocusRectangleAppearsAndDisappearsExactlyOncePerFocusChange) {
    // The first step feeds the tracker everything drawn so far, which brings it in line with the
    // screen. The flips of this preparation are thrown away before the table runs.
    fill(12);
    step();
    SetFocus(item(kButton));
    step();
    EXPECT_TRUE(tracker.shown().empty());
    tracker.take_flips();

    struct Step {
        const char* what;
        std::function<void()> act;
        bool focus_change;  // exactly one flip, on the caret item
        int caret;          // where the rectangle must be; -1 for nowhere
    };
    // The steps depend on each other and run in this order. Tab leaves kList for kNoStrings, the
    // next tab stop, which is why Shift+Tab brings the focus back. LB_SETCURSEL 10 without the
    // focus shows no rectangle but moves the caret, so the return puts it on item 10.
    const Step steps[] = {
        {"tab in", [&] { h.key(VK_TAB); }, true, 0},
        {"down selects the caret item first", [&] { h.key(VK_DOWN); }, false, 0},
        {"down", [&] { h.key(VK_DOWN); }, false, 1},
        {"click",
         [&] {
             POINT p = item_point(kList, 3);
             h.click(item(kList), p.x, p.y);
         },
         false, 3},
        {"end scrolls", [&] { h.key(VK_END); }, false, 11},
        {"repaint", [&] { InvalidateRect(item(kList), nullptr, TRUE); }, false, 11},
        {"tab out", [&] { h.key(VK_TAB); }, true, -1},
        {"selection while unfocused", [&] { send(kList, LB_SETCURSEL, 10); }, false, -1},
        {"tab back", [&] { h.key(VK_TAB, platform::host::kModShift); }, true, 10},
        {"clear the selection", [&] { send(kList, LB_SETCURSEL, static_cast<WPARAM>(-1)); }, false, 10},
        {"wheel it out of view", [&] { h.wheel(item(kList), 5, 5, 5); }, false, -2},
        {"scroll it back", [&] { send(kList, WM_VSCROLL, SB_BOTTOM, 0); }, false, 10},
        {"home", [&] { h.key(VK_HOME); }, false, 0},
        {"tab out again", [&] { h.key(VK_TAB); }, true, -1},
    };
    for (const Step& s : steps) {
        s.act();
        step();
        std::map<int, int> flips = tracker.take_flips();
        // -2 marks the step where item 10 is scrolled out of view. The tracker knows only what was
        // drawn, so it may still count the rectangle as shown or may have seen it removed; both
        // are accepted.
        if (s.caret == -2) {
            EXPECT_TRUE(tracker.shown().empty() || tracker.shown() == std::vector<int>{10}) << s.what;
            continue;
        }
        EXPECT_EQ(tracker.shown(), s.caret < 0 ? std::vector<int>{} : std::vector<int>{s.caret}) << s.what;
        if (s.focus_change) {
            // When the focus leaves, caret is -1 and the item that lost the rectangle is taken
            // from the flips. With no flips at all the item is -1, and the comparison fails
            // because {-1: 1} is not an empty map.
            int item = s.caret >= 0 ? s.caret : flips.empty() ? -1 : flips.begin()->first;
            EXPECT_EQ(flips, (std::map<int, int>{{item, 1}})) << s.what;
        }
    }
}

}  // namespace
}  // namespace lists_test
