// WinHelp through the headless host: the viewer opens on the contents, links
// are followed by mouse and keyboard and Back returns, the search finds
// titles, help on help needs no file, quit closes the viewer, and files that
// cannot be found are told and nothing else happens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/dos/drives.h"
#include "harness/harness.h"
#include "platform/help/help_page.h"
#include "platform/help/help_search.h"
#include "platform/help/help_viewer.h"
#include "platform/user.h"
#include "tests/support/special_files.h"

using platform::harness::Harness;
namespace help = platform::help;

namespace {

// A plain window plays the program that calls WinHelp, and Harness works the viewer through its
// keys, buttons and links. SetUp points drive C at the test data before any path is used, and
// TearDown undoes this, because the environment and drive table outlive the fixture. The viewer
// and its page are looked up afresh on each use, so a test sees at once when the viewer has
// closed. WinHelp is called outside the loop, so after a successful call the tests run the loop
// until idle before they look at the viewer.
class WinHelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SONATINE_DRIVES", "C=" SONATINE_TEST_DATA, 1);
        platform::dos::reload_drives();
        program = CreateWindow("BUTTON", "Program", WS_POPUP | WS_VISIBLE, 10, 10, 200, 100, 0, 0, 0, nullptr);
        h.run_until_idle();
    }
    void TearDown() override {
        unsetenv("SONATINE_DRIVES");
        platform::dos::reload_drives();
    }
    HWND viewer() const { return help::HelpViewer::find(); }
    HWND page() const { return GetDlgItem(viewer(), help::kPage); }
    std::string topic() const { return h.window_text(page()); }
    void click_link(int link) {
        const help::HelpPage* p = help::HelpPage::of(page());
        const RECT r = p->layout().link_rect(link);
        h.click(page(), r.left + 2, (r.top + r.bottom) / 2 - p->scroll());
    }
    bool index() { return WinHelp(program, "c:\\sample.hlp", HELP_INDEX, 0) != FALSE; }

    Harness h;
    HWND program = 0;
};

}  // namespace

TEST_F(WinHelpTest, IndexOpensTheViewerOnTheContentsAndRaisesItWhenOpen) {
    ASSERT_TRUE(index());
    h.run_until_idle();
    ASSERT_NE(viewer(), 0);
    EXPECT_EQ(h.window_text(viewer()), "Sample Help");
    EXPECT_EQ(topic(), "Contents");
    EXPECT_EQ(h.top_window(), viewer());
    // Windows keeps an owned window above its owner, so with an owner the viewer could not go
    // behind the program as it does below.
    EXPECT_EQ(GetWindow(viewer(), GW_OWNER), 0);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(viewer(), help::kBackButton)));
    // Plain text, two links and the link to a missing topic, which is plain text.
    EXPECT_EQ(help::HelpPage::of(page())->layout().links(), (std::vector<std::string>{"playing", "queue"}));

    // The program goes on working; asking again raises the one viewer.
    SetActiveWindow(program);
    h.run_until_idle();
    EXPECT_EQ(h.top_window(), program);
    // Kept to show that the second request reuses this window rather than making another.
    const HWND first = viewer();
    ASSERT_TRUE(index());
    h.run_until_idle();
    EXPECT_EQ(viewer(), first);
    EXPECT_EQ(h.top_window(), first);
}

TEST_F(WinHelpTest, LinksAreFollowedByMouseAndKeyboardAndBackReturns) {
    ASSERT_TRUE(index());
    h.run_until_idle();
    click_link(0);
    EXPECT_EQ(topic(), "Playing files");
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(viewer(), help::kBackButton)));
    // Tab reaches the topic's one link, Enter follows it.
    h.key(VK_TAB);
    EXPECT_EQ(help::HelpPage::of(page())->focused_link(), 0);
    h.key(VK_RETURN);
    EXPECT_EQ(topic(), "The play queue");
    h.press_button(viewer(), help::kBackButton);
    EXPECT_EQ(topic(), "Playing files");
    h.type("b");  // the button's letter
    EXPECT_EQ(topic(), "Contents");
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(viewer(), help::kBackButton)));
    // The contents list the links "playing" and "queue", so the second Tab lands on the latter.
    h.key(VK_TAB);
    h.key(VK_TAB);
    h.key(VK_RETURN);
    EXPECT_EQ(topic(), "The play queue");
    h.key('C', platform::host::kModAlt);
    EXPECT_EQ(topic(), "Contents");
}

TEST_F(WinHelpTest, ALongTopicScrollsWithTheKeysAndTheBar) {
    ASSERT_TRUE(WinHelp(program, "c:\\sample.hlp", HELP_CONTEXT, 20));
    h.run_until_idle();
    ASSERT_EQ(topic(), "The play queue");
    int low = 0, high = 0;
    GetScrollRange(page(), SB_VERT, &low, &high);
    ASSERT_GT(high, 0);
    // The order matters: the page starts at the top, so the downward keys have to make room before
    // VK_UP can move back.
    const struct {
        int key;
        bool moves_down;
    } steps[] = {{VK_DOWN, true}, {VK_NEXT, true}, {VK_UP, false}, {VK_END, true}, {VK_HOME, false}};
    for (const auto& s : steps) {
        const int before = GetScrollPos(page(), SB_VERT);
        h.key(s.key);
        const int after = GetScrollPos(page(), SB_VERT);
        EXPECT_EQ(after > before, s.moves_down) << s.key;
        // The bar and the page each report a scroll position, and the two must agree after every
        // key.
        EXPECT_EQ(after, help::HelpPage::of(page())->scroll());
    }
    h.key(VK_END);
    EXPECT_EQ(GetScrollPos(page(), SB_VERT), high);
    // The last link is brought into view when Tab reaches it from the top.
    h.key(VK_HOME);
    // With no link focused, going backwards starts from the last one.
    h.key(VK_TAB, platform::host::kModShift);
    EXPECT_GT(help::HelpPage::of(page())->scroll(), 0);
    h.key(VK_RETURN);
    EXPECT_EQ(topic(), "Contents");
}

TEST_F(WinHelpTest, SearchShowsTheTopicWhoseTitleIsTyped) {
    ASSERT_TRUE(index());
    h.run_until_idle();
    std::vector<std::string> titles;
    // Queued before the button is pressed, since the search box waits for its answer inside that
    // press. The titles and the new topic can therefore be checked straight afterwards.
    h.respond([&](Harness& h) {
        HWND box = h.top_window();
        EXPECT_EQ(h.window_text(box), "Search");
        const LRESULT count = SendDlgItemMessage(box, help::kSearchList, LB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            // LB_GETTEXT is given no buffer size, so titles in the sample file must fit in 80
            // bytes with their terminator.
            char text[80];
            SendDlgItemMessage(box, help::kSearchList, LB_GETTEXT, static_cast<WPARAM>(i),
                               reinterpret_cast<LPARAM>(text));
            titles.emplace_back(text);
        }
        // The typed start picks out "The play queue" despite the small t, and the carriage return
        // accepts it.
        h.type("the p\r");
    });
    h.press_button(viewer(), help::kSearchButton);
    EXPECT_EQ(titles, (std::vector<std::string>{"Contents", "Playing files", "The play queue"}));
    EXPECT_EQ(topic(), "The play queue");
    // Escape leaves the search without choosing, so the topic shown must stay.
    h.respond([](Harness& h) { h.key(VK_ESCAPE); });
    h.type("s");
    EXPECT_EQ(topic(), "The play queue");
}

TEST_F(WinHelpTest, HelpOnHelpNeedsNoFileAndQuitClosesTheViewer) {
    ASSERT_TRUE(WinHelp(program, nullptr, HELP_HELPONHELP, 0));
    h.run_until_idle();
    ASSERT_NE(viewer(), 0);
    EXPECT_EQ(h.window_text(viewer()), "How to Use Help");
    EXPECT_EQ(topic(), "Using Help");
    // Gives the viewer something to go back to; only then does the disabled Back button below
    // prove that the new file began with an empty history.
    click_link(0);
    EXPECT_EQ(topic(), "Following links");
    // Another file replaces it in the same viewer, with a history of its own.
    ASSERT_TRUE(index());
    h.run_until_idle();
    EXPECT_EQ(h.window_text(viewer()), "Sample Help");
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(viewer(), help::kBackButton)));
    EXPECT_TRUE(WinHelp(program, "c:\\sample.hlp", HELP_QUIT, 0));
    h.run_until_idle();
    EXPECT_EQ(viewer(), 0);
    EXPECT_TRUE(WinHelp(program, "c:\\sample.hlp", HELP_QUIT, 0));  // nothing open: nothing happens
}

TEST_F(WinHelpTest, AFileThatCannotBeFoundIsToldByName) {
    const struct {
        const char* path;
        UINT command;
        DWORD data;
        const char* message;
    } cases[] = {
        {"c:\\sonatine\\sonatine.hlp", HELP_INDEX, 0, "Cannot find the help file c:\\sonatine\\sonatine.hlp."},
        {"c:\\?", HELP_INDEX, 0, "Cannot find the help file c:\\?."},
        {"c:\\", HELP_INDEX, 0, "Cannot find the help file c:\\."},
        {"c:\\sample.hlp", HELP_CONTEXT, 99, "The help file c:\\sample.hlp has no topic numbered 99."},
        {"q:\\x.hlp", HELP_CONTEXT, 10, "Cannot find the help file q:\\x.hlp."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string caption, text;
        // Starts as true so that the check for false also fails if the responder never ran.
        bool owner_enabled = true;
        // WinHelp returns only after the message box is closed, so the answer has to be scripted
        // before the call.
        h.respond([&](Harness& h) {
            HWND box = h.top_window();
            caption = h.window_text(box);
            // The box must be modal to the calling program, which stays disabled while it is open.
            owner_enabled = IsWindowEnabled(program) != FALSE;
            EXPECT_NE(h.find_child_by_text(box, c.message), 0) << h.describe(box);
            h.key(VK_RETURN);
        });
        EXPECT_FALSE(WinHelp(program, c.path, c.command, c.data));
        EXPECT_EQ(caption, "Help");
        EXPECT_FALSE(owner_enabled);
        EXPECT_EQ(viewer(), 0);
    }
}

// What is not a file at the help file's name is told at once: a FIFO that no
// one writes, a device or a socket as no help file, a folder or a link to
// itself as no file to be found.
TEST_F(WinHelpTest, WhatIsNotAFileIsToldAtOnce) {
    const auto dir = std::filesystem::temp_directory_path() / ("sonatine-help-" + std::to_string(getpid()));
    sonatine_test::SpecialFiles special(dir, ".hlp");
    setenv("SONATINE_DRIVES", ("C=" SONATINE_TEST_DATA ";D=" + dir.string()).c_str(), 1);
    platform::dos::reload_drives();
    for (const auto& f : special.entries()) {
        const std::string path = "d:\\" + f.path.filename().string();
        const std::string told =
            f.folder || f.missing ? "Cannot find the help file " + path + "." : path + " is not a help file.";
        h.respond([&](Harness& h) {
            HWND box = h.top_window();
            EXPECT_NE(h.find_child_by_text(box, told), 0) << h.describe(box);
            h.key(VK_RETURN);
        });
        special.expect_prompt(f, [&] { EXPECT_FALSE(WinHelp(program, path.c_str(), HELP_INDEX, 0)); });
    }
    std::filesystem::remove_all(dir);
}

TEST_F(WinHelpTest, GoldenViewer) {
    ASSERT_TRUE(WinHelp(program, "c:\\sample.hlp", HELP_CONTEXT, 10));
    h.run_until_idle();
    // Pressed before the screenshot, so the picture also covers how the page looks after the focus
    // has moved.
    h.key(VK_TAB);
    h.expect_matches_golden(h.screenshot(viewer()), "tests/platform/help/golden/viewer.png");
}
