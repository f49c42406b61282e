// The Audio Files list, the type filter and the Filename field with Queue, as a
// person uses them: radio buttons, clicks and double-clicks in the list, and
// every kind of text typed into the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/browser/browser_fixture.h"

namespace {

using browser_test::ClickItem;
using browser_test::CurrentDirectory;
using browser_test::DoubleClickItem;
using browser_test::SonatineSession;
using Names = std::vector<std::string>;

// C:\ holds audio files of every kind, a text file and a directory tree;
// D:\ a directory of its own, made D:'s current directory.
class FileListTest : public ::testing::Test {
protected:
    FileListTest() : s("D={tmp}:fixed:OTHER") {}
    void SetUp() override {
        for (const char* name : {"zed.wav", "drum.wav", "bass.mid", "alpha.rmi", "notes.txt", "music\\song.wav",
                                 "music\\tune.mid", "music\\old\\past.rmi"}) {
            s.write_file(name, "x");
        }
        ASSERT_EQ(dos_chdir("D:\\"), 0);
        std::filesystem::create_directories(d_root() / "sub");
        std::ofstream(d_root() / "sub" / "deep.wav") << "x";
        std::ofstream(d_root() / "top.mid") << "x";
        ASSERT_EQ(dos_chdir("D:\\SUB"), 0);
        s.start();
    }
    std::filesystem::path d_root() const { return s.drives.c().parent_path() / "d0"; }
    Names files() const { return s.list_items(IDC_FILES); }
    Names queue() const { return s.list_items(IDC_QUEUELIST); }
    std::string current_dir_item() const {
        const LRESULT i = SendMessage(s.item(IDC_DIRS), LB_GETCURSEL, 0, 0);
        char text[80] = "";
        SendMessage(s.item(IDC_DIRS), LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        return text;
    }

    SonatineSession s;
};

TEST_F(FileListTest, EachFilterListsItsKindsInOneSortedOrder) {
    const Names both = {"alpha.rmi", "bass.mid", "drum.wav", "zed.wav"};
    EXPECT_EQ(files(), both);  // Both is the filter at start-up

    struct Case {
        int button;
        INT16 filter;
        const char* spec;
        Names listed;
    };
    const Case cases[] = {
        {IDC_WAVE, 1, "*.wav", {"drum.wav", "zed.wav"}},
        {IDC_MIDI, 2, "*.mid, *.rmi", {"alpha.rmi", "bass.mid"}},
        {IDC_BOTH, 3, "*.wav, *.mid, *.rmi", both},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spec);
        ClickItem(s, IDC_FILES, 0);  // a selected name must give way to the filter's text
        s.press(c.button);
        EXPECT_EQ(IsDlgButtonChecked(hwndMain, c.button), 1u);
        EXPECT_EQ(fileTypeFilter, c.filter);
        EXPECT_STREQ(fileSpec, c.spec);
        EXPECT_EQ(s.text(IDC_FILENAME), c.spec);
        EXPECT_EQ(files(), c.listed);
        EXPECT_EQ(s.text(IDC_DIRECTORY), "c:\\");
    }

    // The filter already in force lists the directory again.
    s.write_file("new.wav", "x");
    s.press(IDC_BOTH);
    EXPECT_EQ(files(), (Names{"alpha.rmi", "bass.mid", "drum.wav", "new.wav", "zed.wav"}));
}

TEST_F(FileListTest, SelectingNamesTheFileAndDoubleClickingQueuesItWithOneBackslash) {
    ClickItem(s, IDC_FILES, 1);
    EXPECT_EQ(s.text(IDC_FILENAME), "bass.mid");
    EXPECT_STREQ(filenameText, "bass.mid");
    EXPECT_TRUE(queue().empty());

    DoubleClickItem(s, IDC_FILES, 2);
    EXPECT_EQ(queue(), (Names{"c:\\drum.wav"}));
    EXPECT_EQ(s.text(IDC_FILENAME), "drum.wav");

    s.type_and_queue("music");
    DoubleClickItem(s, IDC_FILES, 0);
    EXPECT_EQ(queue(), (Names{"c:\\drum.wav", "c:\\music\\song.wav"}));
    EXPECT_EQ(s.text(IDC_QUEUECAPTION), "Playlist Queue - [untitled]");
    EXPECT_TRUE(s.h.beeps().empty());
}

// One typed text, from a starting directory, and everything a person then sees.
struct Typed {
    const char* name;
    const char* startIn;  // made current before typing
    const char* typed;
    const char* directory;  // current drive and directory afterwards
    const char* field;      // the Filename field afterwards
    const char* spec;       // fileSpec afterwards
    Names listed;
    const char* dirItem;  // the Directories list's current directory
    Names queued;
    size_t beeps;
};

class TypedTextTest : public FileListTest, public ::testing::WithParamInterface<Typed> {};

TEST_P(TypedTextTest, QueueActsOnWhatWasTyped) {
    const Typed& t = GetParam();
    if (std::string(t.startIn) != "C:\\") s.type_and_queue(t.startIn);
    ASSERT_TRUE(s.h.beeps().empty());
    const char* comboBefore = "c:  testdisk";

    s.type_and_queue(t.typed);
    EXPECT_EQ(CurrentDirectory(), t.directory);
    EXPECT_EQ(s.text(IDC_FILENAME), t.field);
    EXPECT_STREQ(fileSpec, t.spec);
    EXPECT_EQ(files(), t.listed);
    EXPECT_EQ(current_dir_item(), t.dirItem);
    EXPECT_EQ(currentDir, browser_test::Lower(CurrentDirectory()));
    EXPECT_EQ(queue(), t.queued);
    EXPECT_EQ(s.h.beeps().size(), t.beeps);
    EXPECT_EQ(fileTypeFilter, 3);
    // Typed drives never move the Drives selection.
    char combo[80] = "";
    SendMessage(s.item(IDC_DRIVES), CB_GETLBTEXT,
                static_cast<WPARAM>(SendMessage(s.item(IDC_DRIVES), CB_GETCURSEL, 0, 0)),
                reinterpret_cast<LPARAM>(combo));
    EXPECT_STREQ(combo, comboBefore);
}

const char kBoth[] = "*.wav, *.mid, *.rmi";
const Names kRootFiles = {"alpha.rmi", "bass.mid", "drum.wav", "zed.wav"};
const Names kMusicFiles = {"song.wav", "tune.mid"};

INSTANTIATE_TEST_SUITE_P(
    Texts, TypedTextTest,
    ::testing::Values(
        Typed{"Pattern", "C:\\", "*.txt", "C:\\", "*.txt", "*.txt", {"notes.txt"}, "c:\\", {}, 0},
        Typed{"PathAndPattern",
              "C:\\",
              "c:\\music\\*.mid",
              "C:\\MUSIC",
              "c:\\music\\*.mid",
              "c:\\music\\*.mid",
              {"tune.mid"},
              "music",
              {},
              0},
        Typed{"TwoPatterns", "C:\\", "*.wav, *.mid", "C:\\", kBoth, kBoth, kRootFiles, "c:\\", {}, 0},
        Typed{"PatternInMissingDirectory",
              "C:\\",
              "c:\\gone\\*.wav",
              "C:\\",
              "c:\\gone\\*.wav",
              kBoth,
              kRootFiles,
              "c:\\",
              {},
              1},
        Typed{"Subdirectory", "C:\\", "music", "C:\\MUSIC", kBoth, kBoth, kMusicFiles, "music", {}, 0},
        Typed{"SubdirectoryTwoDown", "C:\\", "music\\old", "C:\\MUSIC\\OLD", kBoth, kBoth, {"past.rmi"}, "old", {}, 0},
        Typed{"Parent", "music", "..", "C:\\", kBoth, kBoth, kRootFiles, "c:\\", {}, 0},
        Typed{"DriveAlone", "C:\\", "d:", "D:\\SUB", kBoth, kBoth, {"deep.wav"}, "sub", {}, 0},
        Typed{"DriveRoot", "C:\\", "d:\\", "D:\\", kBoth, kBoth, {"top.mid"}, "d:\\", {}, 0},
        Typed{"EmptyField", "music", "", "C:\\", kBoth, kBoth, kRootFiles, "c:\\", {}, 0},
        Typed{"FileName", "C:\\", "drum.wav", "C:\\", "drum.wav", kBoth, kRootFiles, "c:\\", {"c:\\drum.wav"}, 0},
        Typed{"FileInSubdirectory",
              "music",
              "song.wav",
              "C:\\MUSIC",
              "song.wav",
              kBoth,
              kMusicFiles,
              "music",
              {"c:\\music\\song.wav"},
              0},
        // Whether it exists is the player's business.
        Typed{"MissingFile",
              "C:\\",
              "nothing.wav",
              "C:\\",
              "nothing.wav",
              kBoth,
              kRootFiles,
              "c:\\",
              {"c:\\nothing.wav"},
              0},
        // A file named with its drive, or from the root, is queued where it is.
        Typed{"FileWithItsDrive",
              "music",
              "c:\\drum.wav",
              "C:\\MUSIC",
              "c:\\drum.wav",
              kBoth,
              kMusicFiles,
              "music",
              {"c:\\drum.wav"},
              0},
        Typed{"FileFromTheRoot",
              "music",
              "\\drum.wav",
              "C:\\MUSIC",
              "\\drum.wav",
              kBoth,
              kMusicFiles,
              "music",
              {"c:\\drum.wav"},
              0},
        // A file named with its drive alone is queued in full, from that drive's current directory.
        Typed{"FileOfAnotherDrivesDirectory",
              "C:\\",
              "d:deep.wav",
              "C:\\",
              "d:deep.wav",
              kBoth,
              kRootFiles,
              "c:\\",
              {"d:\\sub\\deep.wav"},
              0},
        Typed{"FileOfTheCurrentDrivesDirectory",
              "music",
              "C:drum.wav",
              "C:\\MUSIC",
              "C:drum.wav",
              kBoth,
              kMusicFiles,
              "music",
              {"c:\\music\\drum.wav"},
              0},
        Typed{"FileOfAMissingDrive", "C:\\", "q:x.wav", "C:\\", "q:x.wav", kBoth, kRootFiles, "c:\\", {}, 1}),
    [](const ::testing::TestParamInfo<Typed>& info) { return std::string(info.param.name); });

TEST_F(FileListTest, APatternTypedIsForgottenByTheNextFilterChoice) {
    s.type_and_queue("*.txt");
    s.press(IDC_WAVE);
    EXPECT_EQ(files(), (Names{"drum.wav", "zed.wav"}));
    EXPECT_EQ(s.text(IDC_FILENAME), "*.wav");

    // With a single pattern, a directory typed with its separator is listed
    // for that pattern, and a missing one beeps.
    s.type_and_queue("music\\");
    EXPECT_EQ(CurrentDirectory(), "C:\\MUSIC");
    EXPECT_EQ(files(), (Names{"song.wav"}));
    EXPECT_EQ(current_dir_item(), "music");
    s.type_and_queue("gone\\");
    EXPECT_EQ(s.h.beeps().size(), 1u);
    EXPECT_EQ(CurrentDirectory(), "C:\\MUSIC");
}

// A path is never cut: the field takes 79 characters, and a file whose full
// path would be longer is refused with the default beep.
TEST_F(FileListTest, TextsLongerThanAPathAreRefusedNotCut) {
    s.h.click_center(s.item(IDC_FILENAME));
    s.h.type(std::string(85, 'a'));
    EXPECT_EQ(s.text(IDC_FILENAME).size(), 79u);

    SetDlgItemText(hwndMain, IDC_FILENAME, (std::string(80, 'b') + ".wav").c_str());
    s.press(IDC_QUEUE);
    EXPECT_EQ(s.h.beeps().size(), 1u);
    EXPECT_TRUE(queue().empty());

    // A plain name that fits as a file but not joined with the file spec cannot
    // be tried as a directory: it is queued all the same, since its path fits.
    const std::string plain = std::string(58, 'p') + ".wav";
    s.type_and_queue(plain);
    EXPECT_EQ(s.h.beeps().size(), 1u);
    EXPECT_EQ(queue(), (Names{"c:\\" + plain}));
    EXPECT_EQ(s.text(IDC_FILENAME), plain);
    SendMessage(hwndQueue, LB_RESETCONTENT, 0, 0);

    // c:\ and seven directories of eight letters: 65 characters.
    std::string deep = "c:";
    for (char c = 'a'; c < 'h'; ++c) deep += "\\" + std::string(8, c);
    std::filesystem::create_directories(s.drives.host(deep.substr(3)));
    for (char c = 'a'; c < 'h'; ++c) s.type_and_queue(std::string(8, c));
    ASSERT_EQ(CurrentDirectory().size(), 65u);
    ASSERT_TRUE(queue().empty());
    s.type_and_queue("12345678.wav");       // 65 + 1 + 12 = 78: fits
    s.type_and_queue("1234567890123.wav");  // 83: refused
    EXPECT_EQ(queue(), (Names{deep + "\\12345678.wav"}));
    EXPECT_EQ(s.h.beeps().size(), 2u);

    // A long typed pattern, then a name that is a file, and one that is a
    // directory, each of which joined with the pattern is too long to list.
    s.type_and_queue(deep + "\\*.wav");  // 71 characters, now the file spec
    ASSERT_EQ(std::string(fileSpec), deep + "\\*.wav");
    std::filesystem::create_directories(s.drives.host(deep.substr(3) + "\\subdir01"));
    s.type_and_queue("tune.wav");
    EXPECT_EQ(queue(), (Names{deep + "\\12345678.wav", deep + "\\tune.wav"}));
    s.type_and_queue("subdir01");
    EXPECT_EQ(s.h.beeps().size(), 3u) << "a directory that cannot be listed with the pattern";
    EXPECT_EQ(queue().size(), 2u);
    EXPECT_EQ(CurrentDirectory().size(), 65u);
}

}  // namespace
