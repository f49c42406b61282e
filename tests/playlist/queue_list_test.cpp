// The play queue's own operations as a person uses them: Queue All, Remove,
// Clear, the caption going back to untitled, and playback going on meanwhile.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/host/host.h"
#include "tests/support/sonatine_session.h"

namespace {

using sonatine_test::SonatineSession;
using Names = std::vector<std::string>;

constexpr char kUntitled[] = "Playlist Queue - [untitled]";

class QueueListTest : public ::testing::Test {
protected:
    Names queue() const { return s.list_items(IDC_QUEUELIST); }
    // The queue as loaded from a playlist file leaves it.
    void titled() {
        lstrcpy(playlistPath, "c:\\lists\\mine.pla");
        SetDlgItemText(hwndMain, IDC_QUEUECAPTION, "Playlist Queue - c:\\lists\\mine.pla");
    }
    void click_entry(int index) {
        RECT r{};
        SendMessage(hwndQueue, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
        s.h.click(hwndQueue, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }

    SonatineSession s;
};

TEST_F(QueueListTest, QueueAllAddsEveryListedFileInOrderEachTime) {
    for (const char* f : {"b.mid", "a.wav", "c.rmi", "skip.txt", "music\\tune.wav"}) s.write_file(f, "x");
    s.start();
    titled();

    s.press(IDC_QUEUEALL);
    const Names once = {"c:\\a.wav", "c:\\b.mid", "c:\\c.rmi"};  // the root's "\" not doubled
    EXPECT_EQ(queue(), once);
    EXPECT_EQ(s.text(IDC_QUEUECAPTION), kUntitled);
    EXPECT_STREQ(playlistPath, "");

    s.command(IDM_QUEUEALL);
    Names twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(queue(), twice);

    s.type_and_queue("music");
    s.press(IDC_QUEUEALL);
    twice.push_back("c:\\music\\tune.wav");
    EXPECT_EQ(queue(), twice);
    EXPECT_TRUE(s.h.beeps().empty());
}

TEST_F(QueueListTest, QueueAllOfAnEmptyListAddsNothingButStillMakesTheQueueUntitled) {
    s.start();
    titled();
    s.press(IDC_QUEUEALL);
    EXPECT_TRUE(queue().empty());
    EXPECT_EQ(s.text(IDC_QUEUECAPTION), kUntitled);
    EXPECT_STREQ(playlistPath, "");
}

// A long current directory shows shortened in the Directory field; the queue
// takes it whole, in lower case, from the system.
TEST_F(QueueListTest, AShortenedDirectoryFieldGivesWayToTheWholeDirectory) {
    const std::string dirs = "Alphabet\\Bassline\\Cadences\\Descants\\Echoes";
    std::filesystem::create_directories(s.drives.host(dirs));
    s.write_file(dirs + "\\Song.wav", "x");
    s.write_file(dirs + "\\Tune.mid", "x");
    ASSERT_EQ(dos_chdir(("C:\\" + dirs).c_str()), 0);
    s.start();
    ASSERT_NE(s.text(IDC_DIRECTORY).find("..."), std::string::npos) << s.text(IDC_DIRECTORY);

    s.press(IDC_QUEUEALL);
    const std::string full = "c:\\alphabet\\bassline\\cadences\\descants\\echoes\\";
    EXPECT_EQ(queue(), (Names{full + "song.wav", full + "tune.mid"}));

    RECT r{};
    SendMessage(s.item(IDC_FILES), LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r));
    s.h.double_click(s.item(IDC_FILES), (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    EXPECT_EQ(queue().back(), full + "tune.mid");
}

// A 70-character directory: "a.wav" joined to it fits in 79 characters,
// "12345678.wav" does not, and a list holding it is refused whole.
TEST_F(QueueListTest, QueueAllRefusesPathsThatWouldBeCut) {
    std::string deep;
    for (char c = 'a'; c < 'h'; ++c) deep += std::string(8, c) + "\\";
    deep += "abcd";
    s.write_file(deep + "\\a.wav", "x");
    ASSERT_EQ(dos_chdir(("C:\\" + deep).c_str()), 0);
    s.start();
    s.press(IDC_QUEUEALL);
    ASSERT_EQ(queue(), (Names{"c:\\" + deep + "\\a.wav"}));
    ASSERT_EQ(queue()[0].size(), 76u);

    s.write_file(deep + "\\12345678.wav", "x");
    s.press(IDC_BOTH);
    titled();
    s.press(IDC_QUEUEALL);
    EXPECT_EQ(queue().size(), 1u);
    EXPECT_EQ(s.h.beeps().size(), 1u);
    EXPECT_STREQ(playlistPath, "c:\\lists\\mine.pla");
}

// Past the most entries a list box can name, nothing more goes in, and the
// user hears it once.
TEST_F(QueueListTest, AFullQueueTakesNoMoreAndBeepsOnce) {
    for (const char* f : {"a.wav", "b.wav", "c.wav"}) s.write_file(f, "x");
    s.start();
    s.fill_queue(32765);
    s.press(IDC_QUEUEALL);
    Names names = queue();
    ASSERT_EQ(names.size(), 32767u);
    EXPECT_EQ(Names(names.end() - 2, names.end()), (Names{"c:\\a.wav", "c:\\b.wav"}));
    EXPECT_EQ(s.h.beeps().size(), 1u);

    titled();
    s.type_and_queue("c.wav");
    EXPECT_EQ(queue().size(), 32767u);
    EXPECT_EQ(s.h.beeps().size(), 2u);
    EXPECT_STREQ(playlistPath, "c:\\lists\\mine.pla") << "nothing changed";
}

// A folder of more files than a list box can name: the list shows what it can
// hold, and Queue All queues exactly that, each entry the file listed there.
TEST_F(QueueListTest, QueueAllInAHugeFolderQueuesEveryListedFile) {
    const auto folder = s.drives.host("huge");
    std::filesystem::create_directories(folder);
    for (int i = 0; i < 33000; ++i) std::ofstream(folder / ("Evening take " + std::to_string(i) + ".wav"));
    s.write_file("huge\\intro.mid", "x");
    ASSERT_EQ(dos_chdir("C:\\HUGE"), 0);
    s.start();
    const Names files = s.list_items(IDC_FILES);
    ASSERT_EQ(files.size(), 32767u);
    s.press(IDC_QUEUEALL);
    const Names names = queue();
    ASSERT_EQ(names.size(), files.size());
    for (std::size_t i : {std::size_t{0}, files.size() / 2, files.size() - 1})
        EXPECT_EQ(names[i], "c:\\huge\\" + files[i]) << i;
    EXPECT_EQ(s.h.beeps().size(), 0u);
}

TEST_F(QueueListTest, RemoveTakesTheSelectedEntryOnly) {
    for (const char* f : {"a.wav", "b.wav", "c.wav"}) s.write_file(f, "x");
    s.start();
    s.press(IDC_QUEUEALL);
    titled();

    s.press(IDC_REMOVE);  // nothing selected: nothing changes
    EXPECT_EQ(queue().size(), 3u);
    EXPECT_EQ(s.text(IDC_QUEUECAPTION), "Playlist Queue - c:\\lists\\mine.pla");
    EXPECT_STREQ(playlistPath, "c:\\lists\\mine.pla");

    click_entry(1);
    s.press(IDC_REMOVE);
    EXPECT_EQ(queue(), (Names{"c:\\a.wav", "c:\\c.wav"}));
    EXPECT_EQ(s.text(IDC_QUEUECAPTION), kUntitled);
    EXPECT_STREQ(playlistPath, "");

    titled();
    click_entry(0);
    s.command(IDM_REMOVE);
    EXPECT_EQ(queue(), (Names{"c:\\c.wav"}));
    EXPECT_EQ(s.text(IDC_QUEUECAPTION), kUntitled);
}

TEST_F(QueueListTest, ClearEmptiesTheQueueEvenWhenItIsEmpty) {
    for (const char* f : {"a.wav", "b.wav"}) s.write_file(f, "x");
    s.start();
    struct Case {
        int command;
        bool fill;
    };
    for (const Case& c : {Case{IDC_CLEAR, true}, Case{IDM_REMOVEALL, true}, Case{IDC_CLEAR, false}}) {
        if (c.fill) s.press(IDC_QUEUEALL);
        titled();
        s.command(c.command);
        EXPECT_TRUE(queue().empty());
        EXPECT_EQ(s.text(IDC_QUEUECAPTION), kUntitled);
        EXPECT_STREQ(playlistPath, "");
    }
}

// Neither Remove nor Clear looks at playback: the file playing goes on.
TEST_F(QueueListTest, RemovingThePlayingEntryDoesNotStopIt) {
    s.write_wave("long.wav", 3.0);
    s.write_wave("next.wav", 1.0);
    s.start();
    s.press(IDC_QUEUEALL);
    s.press(IDC_PLAY);
    s.h.advance(500);
    ASSERT_EQ(s.text(IDC_STATUS), "Playing");
    ASSERT_EQ(SendMessage(hwndQueue, LB_GETCURSEL, 0, 0), 0);
    const LONG index = queueIndex;

    s.press(IDC_REMOVE);
    EXPECT_EQ(queue(), (Names{"c:\\next.wav"}));
    s.press(IDC_CLEAR);
    EXPECT_TRUE(queue().empty());
    const size_t framesBefore = s.h.audio_output().size();
    s.h.advance(1000);
    EXPECT_EQ(s.text(IDC_STATUS), "Playing");
    EXPECT_EQ(playing, 1);
    EXPECT_NE(deviceId, 0u);
    EXPECT_EQ(queueIndex, index);
    EXPECT_GT(s.h.audio_output().size(), framesBefore);
}

}  // namespace
