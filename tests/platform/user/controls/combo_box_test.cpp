// Drop-down list combo boxes: measuring and drawing as the combo box, the CB_*
// messages, and dropping, choosing and cancelling with the mouse and the keys.
#include "lists_fixture.h"

namespace lists_test {
namespace {

constexpr int kButton = 5;
constexpr int kDrives = 20;
constexpr int kPlain = 21;
constexpr DWORD kCombo = kChild | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST;
// In dialog units, and for the field and its dropped list together, as a combo box's height in a
// template is.
constexpr int kTemplateHeight = 65;

class ComboBoxTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        // Has to be set before the dialog is made, as the owner is asked for heights during its
        // creation.
        recorder().measure_height = 16;
        make_dialog(
            {{5, 5, 40, 14, kButton, kChild | WS_TABSTOP | BS_PUSHBUTTON, "BUTTON", "Go"},
             {5, 25, 76, kTemplateHeight, kDrives, kCombo | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, "COMBOBOX", ""},
             {100, 25, 76, kTemplateHeight, kPlain, kCombo, "COMBOBOX", ""}});
        for (int id : {kDrives, kPlain})
            add_all(id, CB_ADDSTRING, {"[-a-]", "[-c-] system", "[-d-] data", "[-e-]", "[-f-]", "[-g-]", "[-h-]"});
        h.run_until_idle();
        // Drops what creation and filling caused, so a test sees its own notifications. The
        // recorded measurements stay, as the first test reads them.
        forget();
    }
    int selection(int id) { return static_cast<int>(send(id, CB_GETCURSEL)); }
    bool dropped(int id) { return send(id, CB_GETDROPPEDSTATE) != 0; }
    // The dropped list, found where a person sees it.
    HWND dropped_list(int id) {
        // The rectangle is in screen coordinates, as WindowFromPoint needs. Call this only while
        // the list is down; otherwise the point belongs to whatever window lies there.
        RECT r{};
        send(id, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&r));
        return WindowFromPoint({r.left + 5, r.top + 5});
    }
    void click_list_item(int id, int index) {
        HWND list = dropped_list(id);
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_NE(list, 0);
        RECT r{};
        SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
        h.click(list, r.left + 5, (r.top + r.bottom) / 2);
    }
    // Keeps the two codes that tell of dropping and choosing, in the order sent, so that focus
    // changes and the like do not disturb the comparison.
    std::vector<WORD> changes(int id) {
        std::vector<WORD> all = codes(id), out;
        for (WORD c : all)
            if (c == CBN_SELCHANGE || c == CBN_DROPDOWN) out.push_back(c);
        return out;
    }
};

TEST_F(ComboBoxTest, TheFieldAndTheItemsAreMeasuredWhileTheDialogIsMade) {
    std::vector<Measure> drives;
    for (const Measure& m : recorder().measures)
        if (m.record.CtlID == static_cast<UINT>(kDrives)) drives.push_back(m);
    // Once for the field, with item -1, and once for item 0, which stands for all items because
    // the height is fixed. Both come before any item is added.
    ASSERT_EQ(drives.size(), 2u);
    EXPECT_EQ(drives[0].record.itemID, static_cast<UINT>(-1));
    EXPECT_EQ(drives[1].record.itemID, 0u);
    for (const Measure& m : drives) {
        EXPECT_EQ(m.record.CtlType, ODT_COMBOBOX);
        EXPECT_TRUE(m.before_init);
    }
    EXPECT_EQ(recorder().measures.size(), 2u);  // the plain combo box measures nothing
}

TEST_F(ComboBoxTest, MessagesReachTheListAndReportErrors) {
    EXPECT_EQ(send(kPlain, CB_GETCOUNT), 7);
    EXPECT_EQ(send(kPlain, CB_GETCURSEL), CB_ERR);
    EXPECT_EQ(send(kPlain, CB_SETCURSEL, 2), 2);
    EXPECT_EQ(send(kPlain, CB_SETCURSEL, 7), CB_ERR);
    char buffer[32] = "";
    // The length is returned without the zero byte: 10 for "[-d-] data".
    EXPECT_EQ(send(kPlain, CB_GETLBTEXT, 2, reinterpret_cast<LPARAM>(buffer)), 10);
    EXPECT_STREQ(buffer, "[-d-] data");
    EXPECT_EQ(send(kPlain, CB_GETLBTEXTLEN, 1), 12);
    EXPECT_EQ(send(kPlain, CB_GETLBTEXT, 9, reinterpret_cast<LPARAM>(buffer)), CB_ERR);
    // The window text is that of the selected item, here item 2.
    EXPECT_EQ(GetWindowTextLength(item(kPlain)), 10);
    EXPECT_EQ(send(kPlain, CB_SETITEMDATA, 1, MAKELONG(2, 3)), CB_OKAY);
    EXPECT_EQ(send(kPlain, CB_GETITEMDATA, 1), MAKELONG(2, 3));
    EXPECT_EQ(send(kPlain, CB_GETITEMDATA, 9), CB_ERR);
    EXPECT_EQ(send_text(kPlain, CB_INSERTSTRING, 0, "[-b-]"), 0);
    // The selection stays with its item, not its index: putting one in at 0 moves it from 2 to 3.
    EXPECT_EQ(send(kPlain, CB_GETCURSEL), 3);
    EXPECT_EQ(send(kPlain, CB_DELETESTRING, 0), 7);
    EXPECT_EQ(send(kPlain, CB_DELETESTRING, 9), CB_ERR);
    // The search starts after item 2 and wraps round at the end to find item 1.
    EXPECT_EQ(send_text(kPlain, CB_FINDSTRING, 2, "[-c"), 1);
    EXPECT_EQ(send_text(kPlain, CB_FINDSTRING, static_cast<WPARAM>(-1), "x"), CB_ERR);
    // Start index -1 searches the whole list from the top.
    struct Case {
        int start;
        const char* text;
        LRESULT selected;
    };
    // The text matches the beginning of an item, whatever the case of its letters, and a search
    // from 3 wraps round to 1. Item 4 is selected before each try, to show that a failed search
    // leaves the selection alone.
    for (const Case& c : {Case{-1, "[-a", 0}, Case{-1, "[-C-]", 1}, Case{3, "[-c-]", 1}, Case{-1, "[-z", CB_ERR}}) {
        send(kPlain, CB_SETCURSEL, 4);
        EXPECT_EQ(send_text(kPlain, CB_SELECTSTRING, static_cast<WPARAM>(c.start), c.text), c.selected) << c.text;
        EXPECT_EQ(selection(kPlain), c.selected == CB_ERR ? 4 : c.selected) << c.text;
    }
    EXPECT_EQ(send(kPlain, CB_RESETCONTENT), CB_OKAY);
    EXPECT_EQ(send(kPlain, CB_GETCOUNT), 0);
    EXPECT_EQ(send(kPlain, CB_GETCURSEL), CB_ERR);
    // Changes made by messages are not reported to the parent; only those of the user are.
    EXPECT_TRUE(changes(kPlain).empty());
}

TEST_F(ComboBoxTest, AClickDropsTheListBelowTheFieldAndAnItemChoosesIt) {
    send(kPlain, CB_SETCURSEL, 1);
    h.click_center(item(kPlain));
    EXPECT_TRUE(dropped(kPlain));
    EXPECT_EQ(GetFocus(), item(kPlain));
    RECT field, list_rect;
    GetWindowRect(item(kPlain), &field);
    HWND list = dropped_list(kPlain);
    ASSERT_NE(list, 0);
    EXPECT_TRUE(IsWindowVisible(list));
    GetWindowRect(list, &list_rect);
    EXPECT_EQ(list_rect.top, field.bottom);
    EXPECT_EQ(list_rect.left, field.left);
    // As high as the template asked for, less the field, cut to whole items.
    RECT units{0, 0, 0, kTemplateHeight};
    // Turns the height from dialog units into pixels, to compare it with the window rectangles.
    MapDialogRect(dialog_, &units);
    int item_height = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
    int room = units.bottom - (field.bottom - field.top);
    EXPECT_LE(list_rect.bottom - list_rect.top, room);
    // Less than one item's height may be left over. With a room of 100 pixels and items of 16, a
    // list of 85 to 100 passes.
    EXPECT_GT(list_rect.bottom - list_rect.top, room - item_height);
    click_list_item(kPlain, 3);
    EXPECT_FALSE(dropped(kPlain));
    EXPECT_FALSE(IsWindowVisible(list));
    EXPECT_EQ(selection(kPlain), 3);
    EXPECT_EQ(changes(kPlain), (std::vector<WORD>{CBN_DROPDOWN, CBN_SELCHANGE}));
}

TEST_F(ComboBoxTest, AClickOutsideCancelsAndAClickOnTheFieldCloses) {
    send(kPlain, CB_SETCURSEL, 1);
    h.click_center(item(kPlain));
    HWND list = dropped_list(kPlain);
    RECT r{};
    SendMessage(list, LB_GETITEMRECT, 4, reinterpret_cast<LPARAM>(&r));
    h.mouse_move(list, 5, (r.top + r.bottom) / 2);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 4);  // the pointer highlights
    h.click(dialog_, 2, 2);
    EXPECT_FALSE(dropped(kPlain));
    // Highlighting is not choosing: the click outside brings back the item selected before the
    // list dropped.
    EXPECT_EQ(selection(kPlain), 1);
    EXPECT_EQ(changes(kPlain), (std::vector<WORD>{CBN_DROPDOWN}));
    forget();
    h.click_center(item(kPlain));
    // The second click on the field closes the list. The highlight never moved, so no change is
    // reported.
    h.click_center(item(kPlain));
    EXPECT_FALSE(dropped(kPlain));
    EXPECT_EQ(changes(kPlain), (std::vector<WORD>{CBN_DROPDOWN}));
}

TEST_F(ComboBoxTest, KeysDropChooseAndCancel) {
    send(kPlain, CB_SETCURSEL, 1);
    SetFocus(item(kPlain));
    h.run_until_idle();
    struct Step {
        int key;
        int modifiers;
        bool dropped;
        int selection;
        std::vector<WORD> told;
    };
    // Each step starts from what the one before left. While the list is down the selection already
    // follows the highlight, but the parent is told only when a key accepts it. Escape goes back
    // to the item selected at the drop: End moves from 3 to 6, and Escape returns to 3 without a
    // word.
    const Step steps[] = {
        {VK_DOWN, 0, false, 2, {CBN_SELCHANGE}},  // closed: at once
        {VK_UP, 0, false, 1, {CBN_SELCHANGE}},
        {VK_F4, 0, true, 1, {CBN_DROPDOWN}},
        {VK_DOWN, 0, true, 2, {}},  // dropped: only when it closes
        {VK_DOWN, 0, true, 3, {}},
        {VK_RETURN, 0, false, 3, {CBN_SELCHANGE}},
        {VK_DOWN, platform::host::kModAlt, true, 3, {CBN_DROPDOWN}},
        {VK_END, 0, true, 6, {}},
        {VK_ESCAPE, 0, false, 3, {}},
        {VK_DOWN, platform::host::kModAlt, true, 3, {CBN_DROPDOWN}},
        {VK_HOME, 0, true, 0, {}},
        {VK_UP, platform::host::kModAlt, false, 0, {CBN_SELCHANGE}},
    };
    for (const Step& s : steps) {
        forget();
        h.key(s.key, s.modifiers);
        EXPECT_EQ(dropped(kPlain), s.dropped) << "key " << s.key;
        EXPECT_EQ(selection(kPlain), s.selection) << "key " << s.key;
        EXPECT_EQ(changes(kPlain), s.told) << "key " << s.key;
        EXPECT_EQ(GetFocus(), item(kPlain));
    }
    // Enter and Escape on a closed combo box are the dialog's again; a letter
    // selects the next item that begins with it.
    forget();
    // All items begin with this character, so the search goes from the selected item 0 to the
    // next, 1, and not back to the first match.
    h.type("[");
    EXPECT_EQ(selection(kPlain), 1);
    EXPECT_EQ(changes(kPlain), (std::vector<WORD>{CBN_SELCHANGE}));
}

TEST_F(ComboBoxTest, TheDroppedListScrollsWithItsBarAndStaysDown) {
    h.click_center(item(kPlain));
    HWND list = dropped_list(kPlain);
    RECT window, client;
    GetWindowRect(list, &window);
    GetClientRect(list, &client);
    // A client area narrower than the window by more than its two border pixels shows that the
    // scroll bar is there to be clicked.
    ASSERT_LT(client.right, window.right - window.left - 2);  // 7 items overflow: a bar
    // The bar's lower arrow, right of the client area.
    h.click(list, client.right + 5, client.bottom - 5);
    EXPECT_TRUE(dropped(kPlain));
    // One click on the arrow scrolls by one item. It must count neither as a choice nor as a click
    // outside, either of which would close the list.
    EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 1);
    EXPECT_EQ(changes(kPlain), (std::vector<WORD>{CBN_DROPDOWN}));
}

TEST_F(ComboBoxTest, LosingTheFocusClosesTheListAndTellsTheParent) {
    h.click_center(item(kPlain));
    ASSERT_TRUE(dropped(kPlain));
    forget();
    h.key(VK_TAB);
    EXPECT_FALSE(dropped(kPlain));
    EXPECT_NE(GetFocus(), item(kPlain));
    // All codes are compared here, not only the filtered ones: closing by loss of focus reports no
    // choice.
    EXPECT_EQ(codes(kPlain), (std::vector<WORD>{CBN_KILLFOCUS}));
}

TEST_F(ComboBoxTest, OwnerDrawnFieldAndItemsAreDrawnAsTheComboBox) {
    send(kDrives, CB_SETCURSEL, 1);
    send(kDrives, CB_SETITEMDATA, 1, MAKELONG(2, 3));
    SetFocus(item(kDrives));
    h.run_until_idle();
    std::vector<DRAWITEMSTRUCT> draws = draws_of(kDrives);
    ASSERT_FALSE(draws.empty());
    // The last drawing is the one after the focus arrived, so it shows the final state of the
    // closed field.
    const DRAWITEMSTRUCT& field = draws.back();
    EXPECT_EQ(field.CtlType, ODT_COMBOBOX);
    EXPECT_EQ(field.itemID, 1);
    EXPECT_EQ(field.itemAction, ODA_DRAWENTIRE);
    EXPECT_EQ(field.itemState, ODS_SELECTED | ODS_FOCUS);
    EXPECT_EQ(field.hwndItem, item(kDrives));
    EXPECT_EQ(field.itemData, static_cast<DWORD>(MAKELONG(2, 3)));
    EXPECT_EQ(field.rcItem.bottom - field.rcItem.top, 16);
    forget();
    h.key(VK_F4);
    draws = draws_of(kDrives);
    std::vector<int> items;
    for (const auto& d : draws) {
        EXPECT_EQ(d.CtlType, ODT_COMBOBOX);
        // The owner is given the combo box as the window of each item, never the list that shows
        // it, so that one handler can draw both.
        EXPECT_EQ(d.hwndItem, item(kDrives));
        if (d.itemAction == ODA_DRAWENTIRE && d.rcItem.top < 100) items.push_back(d.itemID);
    }
    EXPECT_GE(items.size(), 3u);
    SetFocus(item(kButton));
    h.run_until_idle();
    // Without the focus the field is drawn again, neither selected nor focused, though its item is
    // still the current one.
    EXPECT_EQ(draws_of(kDrives).back().itemState, 0u);
}

}  // namespace
}  // namespace lists_test
