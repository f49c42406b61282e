// The list box's messages: order of insertion, the selection, texts and item
// data, searching, the top index and item rectangles, LB_DIR, WM_SETREDRAW,
// fonts and the height cut to whole items.
#include "platform/dos/collation.h"
#include "tests/platform/dos/dos_fixture.h"
#include "lists_fixture.h"

namespace lists_test {
namespace {

// Sends LB_ messages to real list boxes and checks return values, contents and painted pixels.
// ListBoxMessages puts one list box into a dialog for each case, and a test that loops over styles
// destroys dialog_ before it makes the next. ListBoxDirectory maps DOS drives to a temporary tree
// and creates its list box directly, for the LB_DIR listings. Indices count from 0, and failures
// come back as LB_ERR, or LB_ERRSPACE for a full list.
constexpr int kList = 10;
// LBS_NOTIFY lets the list report selection changes to its parent, so that finding no report means
// something.
constexpr DWORD kPlain = kChild | WS_BORDER | LBS_NOTIFY;

// The height given to make() is in dialog units, and the list may cut it to whole items.
class ListBoxMessages : public ListsTest {
protected:
    void make(DWORD style, int cy = 60) { make_dialog({{10, 10, 80, cy, kList, style, "LISTBOX", ""}}); }
};

TEST_F(ListBoxMessages, AddAndInsertKeepTheOrderOfTheStyle) {
    struct Case {
        DWORD style;
        std::vector<std::string> added;
        std::vector<std::string> expected;
    };
    // Sorting ignores case, and equal texts stay in the order they came: Apple before apple.
    // Numbers compare by value, so take 9 comes before Take 10. The accented letter sorts after f,
    // not beside the plain e.
    const Case cases[] = {
        {kPlain, {"pear", "Apple", "fig"}, {"pear", "Apple", "fig"}},
        {kPlain | LBS_SORT, {"pear", "Apple", "fig", "apple"}, {"Apple", "apple", "fig", "pear"}},
        {kPlain | LBS_SORT, {"b", "[..]", "[-c-]", "A"}, {"[..]", "[-c-]", "A", "b"}},  // a dot sorts first
        {kPlain | LBS_SORT, {"Take 10", "take 9", "Take 1"}, {"Take 1", "take 9", "Take 10"}},
        {kPlain | LBS_SORT, {"z\xe9", "ZE", "Zf"}, {"ZE", "Zf", "z\xe9"}},
    };
    for (const Case& c : cases) {
        make(c.style);
        add_all(kList, LB_ADDSTRING, c.added);
        EXPECT_EQ(texts(kList, LB_GETCOUNT, LB_GETTEXT), c.expected);
        DestroyWindow(dialog_);
    }
}

// LB_INSERTSTRING with -1 appends, and an index past the end adds nothing. By the time c is added
// the list reads z, b, d, a, no longer in order. Halving the range meets d and then b, which gives
// 2; a scan for the first larger text would stop at z and give 0.
TEST_F(ListBoxMessages, InsertIgnoresSortingAndReportsWhereItWent) {
    make(kPlain | LBS_SORT);
    add_all(kList, LB_ADDSTRING, {"b", "d"});
    EXPECT_EQ(send_text(kList, LB_INSERTSTRING, 0, "z"), 0);
    EXPECT_EQ(send_text(kList, LB_INSERTSTRING, static_cast<WPARAM>(-1), "a"), 3);
    EXPECT_EQ(send_text(kList, LB_INSERTSTRING, 9, "x"), LB_ERR);
    EXPECT_EQ(send_text(kList, LB_ADDSTRING, 0, "c"), 2);
    EXPECT_EQ(texts(kList, LB_GETCOUNT, LB_GETTEXT), (std::vector<std::string>{"z", "b", "c", "d", "a"}));
}

TEST_F(ListBoxMessages, SelectionFollowsItsItemAndErrorsAreReported) {
    make(kPlain);
    add_all(kList, LB_ADDSTRING, {"a", "b", "c", "d"});
    EXPECT_EQ(send(kList, LB_GETCURSEL), LB_ERR);
    EXPECT_EQ(send(kList, LB_SETCURSEL, 2), 2);
    // With four items the last index is 3. A refused index leaves the selection where it was.
    EXPECT_EQ(send(kList, LB_SETCURSEL, 4), LB_ERR);
    EXPECT_EQ(send(kList, LB_GETCURSEL), 2);
    send_text(kList, LB_INSERTSTRING, 0, "first");
    EXPECT_EQ(send(kList, LB_GETCURSEL), 3);
    // Deleting returns how many items remain, and the selection moves down with its item from 3 to
    // 2.
    EXPECT_EQ(send(kList, LB_DELETESTRING, 0), 4);
    EXPECT_EQ(send(kList, LB_GETCURSEL), 2);
    EXPECT_EQ(send(kList, LB_DELETESTRING, 9), LB_ERR);
    // This deletes the selected item itself. The selection is then empty and does not pass to the
    // neighbour.
    EXPECT_EQ(send(kList, LB_DELETESTRING, 2), 3);
    EXPECT_EQ(send(kList, LB_GETCURSEL), LB_ERR);
    send(kList, LB_SETCURSEL, 1);
    // Clearing the selection with -1 also returns LB_ERR, so here the value does not mean that the
    // call failed.
    EXPECT_EQ(send(kList, LB_SETCURSEL, static_cast<WPARAM>(-1)), LB_ERR);
    EXPECT_EQ(send(kList, LB_GETCURSEL), LB_ERR);
    send(kList, LB_SETCURSEL, 1);
    EXPECT_EQ(send(kList, LB_RESETCONTENT), LB_OKAY);
    EXPECT_EQ(send(kList, LB_GETCOUNT), 0);
    EXPECT_EQ(send(kList, LB_GETCURSEL), LB_ERR);
    // Setting the selection by message is not a user's change.
    EXPECT_TRUE(codes(kList).empty());
}

TEST_F(ListBoxMessages, TextsLengthsAndItemData) {
    make(kPlain);
    add_all(kList, LB_ADDSTRING, {"one", "three"});
    char buffer[16] = "";
    // The length returned leaves out the zero byte, so a buffer needs one more than LB_GETTEXTLEN
    // says.
    EXPECT_EQ(send(kList, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(buffer)), 5);
    EXPECT_STREQ(buffer, "three");
    EXPECT_EQ(send(kList, LB_GETTEXTLEN, 0), 3);
    EXPECT_EQ(send(kList, LB_GETTEXT, 2, reinterpret_cast<LPARAM>(buffer)), LB_ERR);
    EXPECT_EQ(send(kList, LB_GETTEXTLEN, 2), LB_ERR);
    EXPECT_EQ(send(kList, LB_GETITEMDATA, 1), 0);
    // Both words are nonzero, so data cut to 16 bits would not read back the same.
    EXPECT_EQ(send(kList, LB_SETITEMDATA, 1, MAKELONG(7, 12)), LB_OKAY);
    EXPECT_EQ(send(kList, LB_GETITEMDATA, 1), MAKELONG(7, 12));
    EXPECT_EQ(send(kList, LB_SETITEMDATA, 2, 5), LB_ERR);
    EXPECT_EQ(send(kList, LB_GETITEMDATA, 2), LB_ERR);
    // The data travels with its item when another is inserted before it.
    send_text(kList, LB_INSERTSTRING, 0, "zero");
    EXPECT_EQ(send(kList, LB_GETITEMDATA, 2), MAKELONG(7, 12));
}

TEST_F(ListBoxMessages, FindAndSelectStringSearchPrefixesFromAnIndexAndWrap) {
    make(kPlain);
    add_all(kList, LB_ADDSTRING, {"Alpha", "beta", "alps", "Gamma", "BETAMAX"});
    struct Case {
        int start;
        const char* prefix;
        LRESULT found;
    };
    // The search begins at the item after start, so -1 begins at item 0, and it wraps round to end
    // with start itself: gamma from 3 finds 3 again. From 2, "al" passes the end and finds 0. A
    // text shorter than the prefix does not match, as with Alpha and alphabet.
    const Case cases[] = {
        {-1, "al", 0},  {0, "al", 2},   {2, "al", 0},    {-1, "BETA", 1},       {1, "beta", 4},
        {4, "beta", 1}, {-1, "gam", 3}, {3, "gamma", 3}, {-1, "delta", LB_ERR}, {-1, "alphabet", LB_ERR},
    };
    for (const Case& c : cases)
        EXPECT_EQ(send_text(kList, LB_FINDSTRING, static_cast<WPARAM>(c.start), c.prefix), c.found)
            << c.start << " " << c.prefix;
    // LB_FINDSTRING only looks; LB_SELECTSTRING below also selects, and keeps the old selection
    // when it finds nothing.
    EXPECT_EQ(send(kList, LB_GETCURSEL), LB_ERR);
    EXPECT_EQ(send_text(kList, LB_SELECTSTRING, static_cast<WPARAM>(-1), "ga"), 3);
    EXPECT_EQ(send(kList, LB_GETCURSEL), 3);
    EXPECT_EQ(send_text(kList, LB_SELECTSTRING, static_cast<WPARAM>(-1), "x"), LB_ERR);
    EXPECT_EQ(send(kList, LB_GETCURSEL), 3);
}

TEST_F(ListBoxMessages, TopIndexItemRectsAndHeights) {
    make(kPlain | WS_VSCROLL);
    int height = static_cast<int>(send(kList, LB_GETITEMHEIGHT));
    ASSERT_GT(height, 0);
    for (int i = 0; i < 20; ++i) send_text(kList, LB_ADDSTRING, 0, ("item " + std::to_string(i)).c_str());
    RECT client;
    GetClientRect(item(kList), &client);
    // Only items that fit whole count towards a page.
    int page = client.bottom / height;
    RECT r{};
    EXPECT_EQ(send(kList, LB_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&r)), LB_OKAY);
    EXPECT_EQ(r.top, 3 * height);
    EXPECT_EQ(r.bottom - r.top, height);
    // The client area leaves out the vertical scroll bar, so items end at its edge.
    EXPECT_EQ(r.right, client.right);
    EXPECT_EQ(send(kList, LB_GETITEMRECT, 20, reinterpret_cast<LPARAM>(&r)), LB_ERR);

    EXPECT_EQ(send(kList, LB_SETTOPINDEX, 5), LB_OKAY);
    EXPECT_EQ(send(kList, LB_GETTOPINDEX), 5);
    send(kList, LB_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&r));
    // Rectangles are relative to the client area even for items scrolled out of it: item 3 with 5
    // on top lies two heights above the edge.
    EXPECT_EQ(r.top, -2 * height);
    // The last page is as far as it goes.
    EXPECT_EQ(send(kList, LB_SETTOPINDEX, 19), LB_OKAY);
    // Index 19 is valid and the call succeeds, but the top stops where the last page is full.
    // Index 20 is past the last item and is refused.
    EXPECT_EQ(send(kList, LB_GETTOPINDEX), 20 - page);
    EXPECT_EQ(send(kList, LB_SETTOPINDEX, 20), LB_ERR);
    // Selecting an item out of view scrolls it in.
    send(kList, LB_SETCURSEL, 1);
    // The list scrolls only as far as needed, so an item above the view becomes the top one.
    EXPECT_EQ(send(kList, LB_GETTOPINDEX), 1);

    // The height is in the low word of lParam. Zero is refused, and the old height stays.
    EXPECT_EQ(send(kList, LB_SETITEMHEIGHT, 0, MAKELPARAM(0, 0)), LB_ERR);
    EXPECT_EQ(send(kList, LB_SETITEMHEIGHT, 0, MAKELPARAM(25, 0)), LB_OKAY);
    EXPECT_EQ(send(kList, LB_GETITEMHEIGHT), 25);
    send(kList, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&r));
    EXPECT_EQ(r.bottom - r.top, 25);
}

TEST_F(ListBoxMessages, TheHeightIsCutToWholeItemsUnlessAskedNotTo) {
    struct Case {
        DWORD style;
        bool whole;
    };
    for (const Case& c : {Case{kPlain, true}, Case{kPlain | LBS_NOINTEGRALHEIGHT, false}}) {
        // The height of 37 units must not come out as a whole number of items in pixels, or the
        // case with LBS_NOINTEGRALHEIGHT would fail.
        make(c.style, 37);
        RECT client;
        GetClientRect(item(kList), &client);
        int height = static_cast<int>(send(kList, LB_GETITEMHEIGHT));
        EXPECT_EQ(client.bottom % height == 0, c.whole) << client.bottom << " / " << height;
        DestroyWindow(dialog_);
    }
}

TEST_F(ListBoxMessages, FontsChangeTheItemHeight) {
    make(kPlain);
    HFONT dialog_font = static_cast<HFONT>(send(kList, WM_GETFONT));
    EXPECT_NE(dialog_font, 0);
    int small = static_cast<int>(send(kList, LB_GETITEMHEIGHT));
    // A negative height asks for the size of the characters themselves, here 30 pixels, well above
    // the dialog's font.
    HFONT big = CreateFont(-30, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, VARIABLE_PITCH | FF_SWISS, "Arial");
    send(kList, WM_SETFONT, big, TRUE);
    EXPECT_EQ(send(kList, WM_GETFONT), big);
    EXPECT_GT(send(kList, LB_GETITEMHEIGHT), small);
    // The list still uses the font, so the window goes before the font is deleted.
    DestroyWindow(dialog_);
    DeleteObject(big);
}

TEST_F(ListBoxMessages, NothingIsDrawnWhileRedrawIsOff) {
    // An owner-drawn list asks its parent to draw each item, which lets the test count the
    // drawings.
    make_dialog({{10, 10, 80, 60, kList, kPlain | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, "LISTBOX", ""}});
    // Creating the dialog may already have recorded messages; they must not count.
    forget();
    send(kList, WM_SETREDRAW, FALSE);
    add_all(kList, LB_ADDSTRING, {"a", "b", "c"});
    send(kList, LB_SETCURSEL, 1);
    h.run_until_idle();
    EXPECT_TRUE(draws_of(kList).empty());
    send(kList, WM_SETREDRAW, TRUE);
    h.run_until_idle();
    std::vector<int> drawn;
    for (const auto& d : draws_of(kList)) {
        EXPECT_EQ(d.itemAction, ODA_DRAWENTIRE);
        drawn.push_back(d.itemID);
    }
    // Turning redraw on repaints each item once, in order. The selection made meanwhile brings no
    // drawing of its own.
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2}));
}

TEST_F(ListBoxMessages, TheParentsBrushFillsAndItsTextColourWrites) {
    // The brush and the colour have to be in place before the list is made, since it asks for them
    // when it paints.
    recorder().ctl_brush = CreateSolidBrush(RGB(255, 0, 0));
    recorder().ctl_text = RGB(0, 128, 0);
    make(kPlain);
    add_all(kList, LB_ADDSTRING, {"MMMM", "WWWW"});
    send(kList, LB_SETCURSEL, 1);
    h.run_until_idle();
    platform::host::Image shot = h.screenshot(item(kList));
    ASSERT_FALSE(shot.pixels.empty());
    int height = static_cast<int>(send(kList, LB_GETITEMHEIGHT));
    // Counts pixels of exactly this colour in the rows from top up to, but not including, bottom.
    // The first and last columns are the border and are left out.
    auto count = [&](int top, int bottom, uint32_t colour) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 1; x < shot.width - 1; ++x) n += shot.at(x, y) == colour;
        return n;
    };
    uint32_t red = 0xFF0000, green = 0x008000;
    COLORREF hl = GetSysColor(COLOR_HIGHLIGHT);
    uint32_t highlight = (GetRValue(hl) << 16) | (GetGValue(hl) << 8) | GetBValue(hl);
    // Item 0 (border at row 0): red paper with green text; item 1 selected;
    // below the items, red paper only.
    EXPECT_GT(count(1, 1 + height, green), 10);
    EXPECT_GT(count(1, 1 + height, red), count(1, 1 + height, green));
    // The selected item takes the system's highlight colour over its full width, so none of the
    // parent's red may show.
    EXPECT_EQ(count(1 + height, 1 + 2 * height, red), 0);
    EXPECT_GT(count(1 + height, 1 + 2 * height, highlight), 0);
    // Every pixel below the items must be red. In a shot 42 rows high with items of 13, those are
    // rows 27 to 40: 42 - 2 - 26 = 14 rows.
    EXPECT_EQ(count(1 + 2 * height, shot.height - 1, red), (shot.height - 2 - 2 * height) * (shot.width - 2));
}

class ListBoxDirectory : public DosFixture {
protected:
    platform::harness::Harness h;
};

TEST_F(ListBoxDirectory, AddsTheListingWithoutEmptyingTheList) {
    file("c/music/one.wav");
    file("c/music/two.mid");
    dir("c/music/sub");
    use_drives("C=" + base_.string() + "/c;D=" + dir("d"));
    HWND parent = CreateWindow("#Dialog", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, 0, 0, 0, nullptr);
    HWND list = CreateWindow("LISTBOX", "", kChild | LBS_SORT, 0, 0, 100, 100, parent, kList, 0, nullptr);
    ASSERT_NE(list, 0);
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("kept"));
    struct Case {
        UINT attributes;
        const char* pattern;
        LRESULT last;
        std::vector<std::string> added;
    };
    // DDL_EXCLUSIVE leaves the ordinary files out, so the second listing has no one.wav. A pattern
    // that matches nothing returns LB_ERR.
    const Case cases[] = {
        {0, "c:\\music\\*.wav", 1, {"one.wav"}},
        {DDL_EXCLUSIVE | DDL_DIRECTORY, "c:\\music\\*.*", 0, {"[..]", "[sub]"}},
        {DDL_EXCLUSIVE | DDL_DRIVES, "*", 1, {"[-c-]", "[-d-]"}},
        {0, "c:\\music\\*.txt", LB_ERR, {}},
    };
    for (const Case& c : cases) {
        // Each case starts again from "kept" alone, which has to survive the listing, also when
        // nothing is found.
        SendMessage(list, LB_RESETCONTENT, 0, 0);
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("kept"));
        LRESULT last = SendMessage(list, LB_DIR, c.attributes, reinterpret_cast<LPARAM>(c.pattern));
        std::vector<std::string> expected = c.added;
        expected.push_back("kept");
        // The listing is sorted in among what was there, so the expected texts are put in order by
        // the same collation the list uses.
        std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
            return platform::dos::collation_key(a) < platform::dos::collation_key(b);
        });
        std::vector<std::string> got;
        for (LRESULT i = 0; i < SendMessage(list, LB_GETCOUNT, 0, 0); ++i) {
            char buffer[32] = "";
            SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer));
            got.emplace_back(buffer);
        }
        EXPECT_EQ(got, expected) << c.pattern;
        // The index returned is checked through the text it leads to: after the *.wav listing it
        // must read one.wav, the last name added.
        if (c.last != LB_ERR) {
            char buffer[32] = "";
            SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(last), reinterpret_cast<LPARAM>(buffer));
            EXPECT_EQ(buffer, c.added.back()) << c.pattern;
        } else {
            EXPECT_EQ(last, LB_ERR) << c.pattern;
        }
    }
    DestroyWindow(parent);
}

// The Audio Files list is filled by one listing per pattern: each file sorts by
// its long name, in whichever listing it came.
TEST_F(ListBoxDirectory, FilesSortByTheirLongNamesAcrossListings) {
    for (const char* name : {"Track 10.wav", "Track 2.wav", "Track 1.wav", "Track 3.mid"})
        file(std::string("c/album/") + name);
    use_drives("C=" + base_.string() + "/c");
    HWND parent = CreateWindow("#Dialog", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, 0, 0, 0, nullptr);
    HWND list = CreateWindow("LISTBOX", "", kChild | LBS_SORT, 0, 0, 100, 100, parent, kList, 0, nullptr);
    ASSERT_NE(list, 0);
    SendMessage(list, LB_DIR, 0, reinterpret_cast<LPARAM>("c:\\album\\*.wav"));
    SendMessage(list, LB_DIR, 0, reinterpret_cast<LPARAM>("c:\\album\\*.mid"));
    std::vector<std::string> got;
    for (LRESULT i = 0; i < SendMessage(list, LB_GETCOUNT, 0, 0); ++i) {
        char buffer[32] = "";
        SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer));
        got.emplace_back(buffer);
    }
    // Ordering by the texts shown would put tr10 first, since a digit sorts before a letter. The
    // long names give 1, 2, 3, 10, with the .mid file of the second listing between the others.
    EXPECT_EQ(got, (std::vector<std::string>{"tra1~sh9.wav", "tra2~iln.wav", "tra3~6pp.mid", "tr10~qy5.wav"}));
    DestroyWindow(parent);
}

// Every item must be reachable by an index in a 16-bit parameter: past that,
// a queued or played name would be another item's.
TEST_F(ListBoxDirectory, AFullListSaysSoAndKeepsEveryItemReachable) {
    for (const char* name : {"a.wav", "b.wav", "c.wav"}) file(std::string("c/") + name);
    use_drives("C=" + base_.string() + "/c");
    HWND parent = CreateWindow("#Dialog", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, 0, 0, 0, nullptr);
    HWND list = CreateWindow("LISTBOX", "", kChild | LBS_SORT, 0, 0, 100, 100, parent, kList, 0, nullptr);
    ASSERT_NE(list, 0);
    // The last index is then 32766, which still fits a signed 16-bit number and cannot be mistaken
    // for the negative error codes.
    const LRESULT room = 32767;
    // With drawing off, the thousands of additions below need no repainting.
    SendMessage(list, WM_SETREDRAW, 0, 0);
    for (LRESULT i = 0; i < room - 2; ++i) {
        const std::string text = "m" + std::to_string(100000 + i);
        // The numbers rise and all have six digits, so each text sorts last and its index equals
        // i.
        ASSERT_EQ(SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())), i);
    }
    // There is room for two of the three files. The call reports the lack of space, yet the two
    // that fit stay in the list.
    EXPECT_EQ(SendMessage(list, LB_DIR, 0, reinterpret_cast<LPARAM>("c:\\*.wav")), LB_ERRSPACE);
    EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), room);
    EXPECT_EQ(SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("n")), LB_ERRSPACE);
    EXPECT_EQ(SendMessage(list, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("n")), LB_ERRSPACE);
    char first[16] = "", last[16] = "";
    SendMessage(list, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(first));
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(room - 1), reinterpret_cast<LPARAM>(last));
    EXPECT_STREQ(first, "b.wav");
    // The filler ends at 100000 + 32764. a.wav and b.wav sort before it and push it to the last
    // index, 32766.
    EXPECT_STREQ(last, "m132764");
    EXPECT_EQ(SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(room - 1), 0), room - 1);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), room - 1);
    DestroyWindow(parent);
}

}  // namespace
}  // namespace lists_test
