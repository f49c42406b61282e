// The Directories list: its items, kinds, levels, window text, selection and
// scroll position, and the double-clicks that change directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "browser/directory_list.h"
#include "tests/browser/browser_fixture.h"

namespace {

using browser_test::ClickItem;
using browser_test::CurrentDirectory;
using browser_test::DirectoryItems;
using browser_test::DirItem;
using browser_test::DoubleClickItem;
using browser_test::SonatineSession;
using Names = std::vector<std::string>;

constexpr WORD kSub = kFolderSubdirectory;
constexpr WORD kAbove = kFolderAbove;
constexpr WORD kCurrent = kFolderCurrent;

class DirectoryListTest : public ::testing::Test {
protected:
    // Starts the program in `start` (a DOS path on C:) after making `dirs` under C:.
    void start_in(const char* start, const std::vector<std::string>& dirs) {
        for (const auto& d : dirs) std::filesystem::create_directories(s.drives.host(d));
        ASSERT_EQ(dos_chdir(start), 0);
        s.start();
    }
    LRESULT top() const { return SendMessage(s.item(IDC_DIRS), LB_GETTOPINDEX, 0, 0); }
    LRESULT selected() const { return SendMessage(s.item(IDC_DIRS), LB_GETCURSEL, 0, 0); }
    void double_click(int index) {
        SendMessage(s.item(IDC_DIRS), LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
        DoubleClickItem(s, IDC_DIRS, index);
    }

    SonatineSession s;
};

TEST_F(DirectoryListTest, ARootShowsItselfAndItsSubdirectories) {
    start_in("C:\\", {"music", "books\\old"});
    const std::vector<DirItem> expected = {{"c:\\", 0, kCurrent}, {"books", 1, kSub}, {"music", 1, kSub}};
    EXPECT_EQ(DirectoryItems(s), expected);
    EXPECT_EQ(s.h.window_text(s.item(IDC_DIRS)), "c:");
    EXPECT_STREQ(currentDir, "c:\\");
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(top(), 0);
    EXPECT_EQ(s.text(IDC_DIRECTORY), "c:\\");
}

TEST_F(DirectoryListTest, ThreeLevelsDownShowsThePathAsATreeScrolledToTheParent) {
    std::vector<std::string> dirs;
    for (const char* sub : {"s1", "s2", "s3", "s4", "s5", "s6"})
        dirs.push_back(std::string("music\\midi\\old\\") + sub);
    start_in("C:\\MUSIC\\MIDI\\OLD", dirs);

    std::vector<DirItem> expected = {
        {"c:\\", 0, kAbove}, {"music", 1, kAbove}, {"midi", 2, kAbove}, {"old", 3, kCurrent}};
    for (const char* sub : {"s1", "s2", "s3", "s4", "s5", "s6"}) expected.push_back({sub, 4, kSub});
    EXPECT_EQ(DirectoryItems(s), expected);  // the listing's parent entry never shows
    EXPECT_EQ(s.h.window_text(s.item(IDC_DIRS)), "c:\\music\\midi\\old");
    EXPECT_STREQ(currentDir, "c:\\music\\midi\\old");
    EXPECT_EQ(selected(), 3);
    EXPECT_EQ(top(), 2);  // more items than fit: the parent is at the top
}

TEST_F(DirectoryListTest, ADirectoryWithoutSubdirectoriesShowsItsPathOnly) {
    start_in("C:\\MUSIC", {"music"});
    const std::vector<DirItem> expected = {{"c:\\", 0, kAbove}, {"music", 1, kCurrent}};
    EXPECT_EQ(DirectoryItems(s), expected);
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(top(), 0);  // everything fits: not scrolled
}

// Double-clicks, each from c:\c\music\c\deep, where the names repeat the
// drive letter and one another; every directory holds one file of its own.
TEST_F(DirectoryListTest, DoubleClicksChangeToExactlyTheDirectoryOfTheItem) {
    struct Case {
        int index;
        const char* becomes;
        const char* file;
        const char* item;  // the current directory's item afterwards
    };
    const Case cases[] = {
        {4, "C:\\C\\MUSIC\\C\\DEEP", "d.wav", "deep"},  // the current directory: nothing changes
        {0, "C:\\", "r.wav", "c:\\"},
        {1, "C:\\C", "c1.wav", "c"},
        {2, "C:\\C\\MUSIC", "m.wav", "music"},
        {3, "C:\\C\\MUSIC\\C", "p.wav", "c"},
        {5, "C:\\C\\MUSIC\\C\\DEEP\\MUSIC", "s.wav", "music"},
    };
    start_in("C:\\C\\MUSIC\\C\\DEEP", {"c\\music\\c\\deep\\music", "c\\music\\c\\deep\\x"});
    for (const char* f : {"r.wav", "c\\c1.wav", "c\\music\\m.wav", "c\\music\\c\\p.wav", "c\\music\\c\\deep\\d.wav",
                          "c\\music\\c\\deep\\music\\s.wav"}) {
        s.write_file(f, "x");
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.becomes);
        ASSERT_EQ(dos_chdir("C:\\C\\MUSIC\\C\\DEEP"), 0);
        s.type_and_queue(".");  // lists the directory made current
        ClickItem(s, IDC_FILES, 0);

        double_click(c.index);
        EXPECT_EQ(CurrentDirectory(), c.becomes);
        EXPECT_STREQ(currentDir, browser_test::Lower(c.becomes).c_str());
        EXPECT_EQ(s.text(IDC_DIRECTORY), browser_test::Lower(c.becomes));
        EXPECT_EQ(s.list_items(IDC_FILES), (Names{c.file}));
        // Every change lists again, which puts the filter's text back.
        EXPECT_EQ(s.text(IDC_FILENAME), c.index == 4 ? "d.wav" : "*.wav, *.mid, *.rmi");
        const auto items = DirectoryItems(s);
        ASSERT_FALSE(items.empty());
        EXPECT_EQ(items[static_cast<size_t>(selected())].kind, kCurrent);
        EXPECT_EQ(items[static_cast<size_t>(selected())].text, c.item);
    }
}

TEST_F(DirectoryListTest, ADirectoryRemovedMeanwhileLeavesTheListAsItWas) {
    start_in("C:\\MUSIC", {"music\\gone", "music\\kept"});
    s.write_file("music\\a.wav", "x");
    const std::vector<DirItem> before = DirectoryItems(s);
    std::filesystem::remove_all(s.drives.host("music\\gone"));

    double_click(2);
    EXPECT_EQ(CurrentDirectory(), "C:\\MUSIC");
    EXPECT_EQ(DirectoryItems(s), before);
    EXPECT_STREQ(currentDir, "gone");               // the text tried, until the next rebuild
    EXPECT_EQ(s.text(IDC_DIRECTORY), "c:\\music");  // written again by the listing
    EXPECT_EQ(s.list_items(IDC_FILES), (Names{"a.wav"}));
    EXPECT_TRUE(s.h.beeps().empty());
}

}  // namespace
