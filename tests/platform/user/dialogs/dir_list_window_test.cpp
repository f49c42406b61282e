// DlgDirList and DlgDirSelect against a small list box of the test's own, which
// answers the list-box messages the way any list box does.
#include "tests/platform/dos/dos_fixture.h"
#include "platform/dos.h"
#include "platform/dos/listing.h"
#include "platform/gdi.h"
#include "harness/harness.h"
#include "platform/user.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace {

constexpr int kList = 10;
constexpr int kStatic = 11;

// Contents are kept per window outside the procedure, so a test can plant entries or read them
// without sending messages.
std::map<HWND, std::vector<std::string>>& items() {
    static std::map<HWND, std::vector<std::string>> lists;
    return lists;
}
std::map<HWND, LRESULT>& selections() {
    static std::map<HWND, LRESULT> selected;
    return selected;
}

// Looking up the list creates an empty one for a window not seen before, and this happens on every
// message, whichever it is.
LRESULT fake_list_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto& list = items()[hwnd];
    switch (message) {
        case LB_RESETCONTENT:
            list.clear();
            selections()[hwnd] = LB_ERR;
            return 0;
        case LB_DIR:
            // LB_DIR carries the attributes in wParam and the file specification in lParam.
            // Entries are appended, so clearing the list first is up to the sender.
            for (auto& e : platform::dos::list_entries(reinterpret_cast<const char*>(lParam), wParam))
                list.push_back(e.text);
            // The answer is the index of the last entry, not the count: two entries give 1.
            return list.empty() ? LB_ERR : static_cast<LRESULT>(list.size() - 1);
        case LB_SETCURSEL:
            // An index past the end clears the selection. wParam is unsigned, so -1 arrives as a
            // large number and takes the same path.
            return selections()[hwnd] = wParam < list.size() ? wParam : LB_ERR;
        case LB_GETCURSEL:
            // A plain lookup would create a 0 for a list without a selection, and 0 means the
            // first entry.
            return selections().count(hwnd) ? selections()[hwnd] : LB_ERR;
        case LB_GETTEXTLEN:
            return wParam < list.size() ? static_cast<LRESULT>(list[wParam].size()) : LB_ERR;
        case LB_GETTEXT:
            // The copy is unbounded: the sender's buffer must hold the length from LB_GETTEXTLEN
            // plus one byte for the null.
            if (wParam >= list.size()) return LB_ERR;
            std::strcpy(reinterpret_cast<char*>(lParam), list[wParam].c_str());
            return static_cast<LRESULT>(list[wParam].size());
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

void register_class(const char* name, WNDPROCPTR proc) {
    WNDCLASS wc{};
    wc.lpfnWndProc = proc;
    wc.lpszClassName = name;
    RegisterClass(&wc);
}

}  // namespace

class DirListWindows : public DosFixture {
protected:
    // The files and drives are set up before the windows, and the dialog before its two children,
    // which need it as their parent. Drive D is an empty directory.
    void SetUp() override {
        DosFixture::SetUp();
        file("c/music/one.wav");
        file("c/music/Two Long.mid");
        file("c/music/three.rmi");
        dir("c/music/zeta");
        dir("c/music/classics of the baroque era/keyboard works/suites");
        file("c/top.wav");
        use_drives("C=" + base_.string() + "/c;D=" + dir("d"));
        register_class("TestDialog", DefWindowProc);
        register_class("TestList", fake_list_proc);
        register_class("TestStatic", DefWindowProc);
        dialog_ = CreateWindow("TestDialog", "Files", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, 0, 0, 0, nullptr);
        list_ = CreateWindow("TestList", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, dialog_, kList, 0, nullptr);
        static_ = CreateWindow("TestStatic", "", WS_CHILD | WS_VISIBLE, 0, 120, 200, 16, dialog_, kStatic, 0, nullptr);
    }
    void TearDown() override {
        // The windows go first, their children with them: a message to the list during destruction
        // would put its entry back into a map already cleared.
        DestroyWindow(dialog_);
        items().clear();
        selections().clear();
        DosFixture::TearDown();
    }
    std::string static_text() {
        char text[128] = {};
        GetWindowText(static_, text, sizeof text);
        return text;
    }
    std::string cwd() {
        char buffer[80];
        // A failure becomes a readable text that matches no expected directory.
        return dos_getcwd(buffer, sizeof buffer) ? buffer : "<fail>";
    }
    platform::harness::Harness h_;
    HWND dialog_ = 0, list_ = 0, static_ = 0;
};

// The cases form one journey: each starts in the drive and directory the previous one left. Thus
// "*.rmi" is looked up in C:\MUSIC, and "c:*.wav" after the visit to D finds C's own current
// directory again. Reordering them changes the expected results.
TEST_F(DirListWindows, SplitsChangesDirectoryRewritesTheTextAndFillsTheList) {
    // An entry from before the first call, which must vanish when the list is filled.
    items()[list_] = {"stale"};
    // On success the directory part is stripped and only the pattern stays in the specification.
    // On failure, as for c:\nowhere, nothing changes: the specification, directory, static text
    // and the list from the case before all remain.
    struct Case {
        const char* spec;
        UINT attributes;
        int result;
        const char* rewritten;
        const char* directory;  // current directory afterwards
        const char* shown;      // the static's text
        std::vector<std::string> listed;
    } cases[] = {
        {"c:\\music\\*.wav, *.mid",
         DDL_READWRITE,
         TRUE,
         "*.wav, *.mid",
         "C:\\MUSIC",
         "c:\\music",
         {"one.wav", "twol~w3h.mid"}},
        {"*.rmi", DDL_READWRITE, TRUE, "*.rmi", "C:\\MUSIC", "c:\\music", {"three.rmi"}},
        {"zeta\\*.*", DDL_EXCLUSIVE | DDL_DIRECTORY, TRUE, "*.*", "C:\\MUSIC\\ZETA", "c:\\music\\zeta", {"[..]"}},
        {"..\\*.*",
         DDL_EXCLUSIVE | DDL_DIRECTORY,
         TRUE,
         "*.*",
         "C:\\MUSIC",
         "c:\\music",
         {"[..]", "[clas~fkb]", "[zeta]"}},
        {"c:\\nowhere\\*.wav",
         DDL_READWRITE,
         0,
         "c:\\nowhere\\*.wav",
         "C:\\MUSIC",
         "c:\\music",
         {"[..]", "[clas~fkb]", "[zeta]"}},
        {"d:", DDL_READWRITE, TRUE, "", "D:\\", "d:\\", {}},
        {"c:*.wav", DDL_READWRITE, TRUE, "*.wav", "C:\\MUSIC", "c:\\music", {"one.wav"}},
        {"\\*.wav", DDL_READWRITE, TRUE, "*.wav", "C:\\", "c:\\", {"top.wav"}},
        {"*", DDL_EXCLUSIVE | DDL_DRIVES, TRUE, "*", "C:\\", "c:\\", {"[-c-]", "[-d-]"}},
    };
    for (const auto& c : cases) {
        // DlgDirList writes the pattern back into its argument, so it gets a fresh writable copy
        // rather than the literal.
        char spec[80];
        std::strcpy(spec, c.spec);
        EXPECT_EQ(DlgDirList(dialog_, spec, kList, kStatic, c.attributes), c.result) << c.spec;
        EXPECT_STREQ(spec, c.rewritten) << c.spec;
        EXPECT_EQ(cwd(), c.directory) << c.spec;
        EXPECT_EQ(static_text(), c.shown) << c.spec;
        EXPECT_EQ(items()[list_], c.listed) << c.spec;
    }
}

TEST_F(DirListWindows, NoListAndNoStaticOnlyChangeDirectory) {
    // Differs from the empty text the static was created with, so both clearing and rewriting it
    // would show.
    SetWindowText(static_, "unchanged");
    char spec[80] = "c:\\music\\*.wav";
    EXPECT_EQ(DlgDirList(dialog_, spec, 0, 0, DDL_READWRITE), TRUE);
    EXPECT_STREQ(spec, "*.wav");
    EXPECT_EQ(cwd(), "C:\\MUSIC");
    EXPECT_EQ(static_text(), "unchanged");
    EXPECT_TRUE(items()[list_].empty());
}

// Each limit is tried at the exact width of a text and one pixel below. At full width everything
// is shown; one pixel less replaces "music" by "...", and further on "keyb~q1y" goes too. The last
// directory is kept even at a width of 1.
TEST_F(DirListWindows, ALongDirectoryIsShortenedToTheStaticsWidth) {
    const HDC dc = GetDC(static_);
    const auto width = [&](const std::string& t) {
        // The extent packs the width into the low word and the height into the high word.
        return LOWORD(GetTextExtent(dc, t.c_str(), static_cast<int>(t.size())));
    };
    struct Case {
        int width;
        const char* shown;
    } cases[] = {
        {width("c:\\music\\clas~fkb\\keyb~q1y\\suites"), "c:\\music\\clas~fkb\\keyb~q1y\\suites"},
        {width("c:\\music\\clas~fkb\\keyb~q1y\\suites") - 1, "c:\\...\\clas~fkb\\keyb~q1y\\suites"},
        {width("c:\\...\\keyb~q1y\\suites"), "c:\\...\\keyb~q1y\\suites"},
        {width("c:\\...\\keyb~q1y\\suites") - 1, "c:\\...\\suites"},
        {1, "c:\\...\\suites"},
    };
    ReleaseDC(static_, dc);
    for (const auto& c : cases) {
        MoveWindow(static_, 0, 120, c.width, 16, FALSE);
        // The path names drive and root, so a case does not depend on the directory left by the
        // previous one.
        char spec[80] = "c:\\music\\clas~fkb\\keyb~q1y\\suites\\*.*";
        ASSERT_EQ(DlgDirList(dialog_, spec, kList, kStatic, DDL_READWRITE), TRUE);
        EXPECT_EQ(static_text(), c.shown) << c.width;
    }
}

TEST_F(DirListWindows, SelectGivesNamesDirectoriesAndDrives) {
    char spec[80] = "c:\\music\\*.*";
    // Without DDL_EXCLUSIVE the ordinary files are listed along with directories and drives, so
    // one list serves all the cases.
    ASSERT_EQ(DlgDirList(dialog_, spec, kList, 0, DDL_DIRECTORY | DDL_DRIVES), TRUE);
    struct Case {
        const char* entry;
        const char* selected;
        BOOL special;
    } cases[] = {
        {"one.wav", "one.wav", FALSE},
        {"[zeta]", "zeta\\", TRUE},
        {"[..]", "..\\", TRUE},
        {"[-d-]", "d:", TRUE},
    };
    const auto& list = items()[list_];
    for (const auto& c : cases) {
        // The index is searched for, so the test does not depend on how the entries are sorted.
        const auto at = std::find(list.begin(), list.end(), c.entry);
        ASSERT_NE(at, list.end()) << c.entry;
        SendMessage(list_, LB_SETCURSEL, static_cast<WPARAM>(at - list.begin()), 0);
        char buffer[80] = {};
        // The result tells a directory or drive from a file. The brackets are removed and a
        // directory gains a backslash, "[zeta]" becoming "zeta\", so that a pattern can be
        // appended directly.
        EXPECT_EQ(DlgDirSelect(dialog_, buffer, kList), c.special) << c.entry;
        EXPECT_STREQ(buffer, c.selected);
    }
    // Past the end of the list, so nothing is selected: the call returns FALSE and leaves the
    // buffer as it was.
    SendMessage(list_, LB_SETCURSEL, 999, 0);
    char buffer[80] = "kept";
    EXPECT_EQ(DlgDirSelect(dialog_, buffer, kList), FALSE);
    EXPECT_STREQ(buffer, "kept");
}
