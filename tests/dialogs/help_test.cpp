// Help from the Help menu: where the program looks for its help file, the
// Index and Using help commands, the help engine told to quit when the program
// ends, and Sonatine's own help file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "platform/help/help_document.h"
#include "platform/kernel/instance.h"
#include "tests/dialogs/dialogs_fixture.h"

namespace {

using platform::harness::Harness;
using sonatine_test::SonatineSession;

constexpr int kHelpPage = 20;

// The folder that holds the running program (this test), where the build puts
// a copy of the help file, as it does beside the sonatine executable.
std::filesystem::path ProgramFolder() {
    return std::filesystem::path(platform::kernel::module_host_path()).parent_path();
}

// Module-level state lives as long as the process; each session is a new run.
void StartRun(SonatineSession& s) {
    helpUsed = 0;
    s.start();
}

TEST(HelpFilePath, IsTheHelpFileBesideTheProgram) {
    struct Case {
        const char* what;
        std::string drive;  // an entry of the drive table, or none
        std::string path;
    };
    const Case cases[] = {
        {"a program in a drive's root", "D=" + ProgramFolder().string(), "d:\\sonatine.hlp"},
        {"a program one folder down", "D=" + ProgramFolder().parent_path().string(),
         "d:\\" + ProgramFolder().filename().string() + "\\sonatine.hlp"},
        // A folder that no drive reaches stands on a letter of its own.
        {"a program outside every drive", "", "z:\\sonatine.hlp"},
        {"a program outside every drive, Z: taken", "Z=" + ProgramFolder().parent_path().parent_path().string() + "/x",
         "y:\\sonatine.hlp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SonatineSession s(c.drive);
        StartRun(s);
        EXPECT_EQ(std::string(helpFilePath), c.path);
    }
}

TEST(Help, IndexShowsSonatinesHelpAndExitClosesIt) {
    SonatineSession s("D=" + ProgramFolder().string());
    StartRun(s);
    s.command(IDM_INDEX);
    const HWND viewer = s.h.top_window();
    ASSERT_NE(viewer, hwndMain);
    EXPECT_EQ(s.h.window_text(viewer), "Sonatine Help");
    EXPECT_EQ(s.h.window_text(GetDlgItem(viewer, kHelpPage)), "Contents");
    s.h.expect_matches_golden(s.h.screenshot(viewer), "tests/dialogs/golden/help_index.png");
    s.press(IDC_EXIT);
    EXPECT_TRUE(s.h.quit_seen());
    EXPECT_FALSE(IsWindow(viewer));
}

// Using help names no file, yet at the end the engine is still told to quit,
// with the program's own help file.
TEST(Help, UsingHelpAloneIsStillQuitAtExit) {
    SonatineSession s("D=" + ProgramFolder().string());
    StartRun(s);
    s.command(IDM_USINGHELP);
    const HWND viewer = s.h.top_window();
    ASSERT_NE(viewer, hwndMain);
    EXPECT_EQ(s.h.window_text(viewer), "How to Use Help");
    EXPECT_EQ(helpUsed, 1);
    EXPECT_STREQ(helpFilePath, "d:\\sonatine.hlp");
    s.command(IDM_EXIT);
    EXPECT_TRUE(s.h.quit_seen());
    EXPECT_FALSE(IsWindow(viewer));
}

// Wherever the program lies, and however deep, Index finds its help.
TEST(Help, IndexFindsTheHelpFileWhateverTheDriveTable) {
    for (const std::string& table : {std::string(), "C=" + std::string(SONATINE_TEST_DATA), std::string("C=/")}) {
        SCOPED_TRACE(table);
        SonatineSession s(table);
        StartRun(s);
        s.command(IDM_INDEX);
        const HWND viewer = s.h.top_window();
        ASSERT_NE(viewer, hwndMain);
        EXPECT_EQ(s.h.window_text(viewer), "Sonatine Help");
        s.press(IDC_EXIT);
    }
}

TEST(Help, AMissingHelpFileGetsTheEnginesMessage) {
    SonatineSession s;
    StartRun(s);
    lstrcpy(helpFilePath, "z:\\gone.hlp");  // as if the file had been deleted
    std::string seen;
    s.h.respond([&](Harness& h) {
        seen = h.describe(h.top_window());
        h.key(VK_RETURN);
    });
    s.command(IDM_INDEX);
    EXPECT_NE(seen.find("Cannot find the help file z:\\gone.hlp."), std::string::npos) << seen;
    EXPECT_EQ(s.h.top_window(), hwndMain);
}

// Every link of the help file leads to a topic, and every topic can be reached
// from the contents.
TEST(SonatineHelpFile, EveryLinkLeadsToATopicAndEveryTopicIsReached) {
    std::ifstream in(std::string(SONATINE_SOURCE_DIR) + "/resources/sonatine.hlp", std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    const auto doc = platform::help::HelpDocument::parse(text);
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(doc->title(), "Sonatine Help");
    ASSERT_FALSE(doc->topics().empty());
    EXPECT_EQ(doc->topics()[0].id, "contents");

    size_t links = 0;
    std::set<std::string> reached = {"contents"};
    for (const auto& topic : doc->topics())
        for (const auto& block : topic.blocks)
            for (const auto& run : block.runs)
                if (!run.target.empty()) {
                    ++links;
                    EXPECT_GE(doc->find_id(run.target), 0) << run.target;
                    if (topic.id == "contents") reached.insert(run.target);
                }
    // A link to a missing topic reads as plain text: count what was written.
    size_t written = 0;
    for (size_t at = text.find("[["); at != std::string::npos; at = text.find("[[", at + 2)) ++written;
    EXPECT_EQ(links, written);
    for (const auto& topic : doc->topics()) EXPECT_TRUE(reached.count(topic.id)) << topic.id;
}

}  // namespace
