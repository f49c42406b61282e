// Playlist files as a person uses them: Open, Save and Save playlist as through
// the playlist dialogs, the bytes that land on disk, what a file adds to the
// queue, the queue caption, and what the user is told when a file fails.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/dos.h"
#include "platform/dos/drive_table.h"
#include "playlist/playlist_file.h"
#include "tests/browser/browser_fixture.h"
#include "tests/support/sonatine_session.h"
#include "tests/support/special_files.h"

namespace {

using platform::harness::Harness;
using sonatine_test::SonatineSession;
using Entries = std::vector<std::string>;

constexpr int kFileNameField = 1152;
constexpr int kTypeCombo = 1136;
constexpr int kFileList = 1120;

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// A path of exactly `length` characters under c:\lists.
std::string PathOfLength(size_t length, char fill) {
    std::string path = "c:\\lists\\";
    path += std::string(length - path.size() - 4, fill);
    return path + ".wav";
}

void Enqueue(const Entries& entries) {
    for (const std::string& e : entries) SendMessage(hwndQueue, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(e.c_str()));
}

// Selects the whole File Name field, types over it and presses Enter.
void ReplaceName(Harness& h, const std::string& typed) {
    h.key(VK_HOME);
    h.key(VK_END, platform::host::kModShift);
    h.type(typed + "\r");
}

// What a person does in a playlist dialog: checks its title, types a name into
// the File Name field and presses Enter.
void TypeInDialog(SonatineSession& s, const std::string& title, const std::string& typed) {
    s.h.respond([=](Harness& h) {
        HWND dialog = h.top_window();
        EXPECT_EQ(h.window_text(dialog), title);
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kFileNameField));
        ReplaceName(h, typed);
    });
}

void CancelDialog(SonatineSession& s) {
    s.h.respond([](Harness& h) { h.key(VK_ESCAPE); });
}

// Answers a message box with `answer` after reading its caption and text.
void AnswerBox(SonatineSession& s, const std::string& caption, const std::string& text, int answer,
               std::vector<std::string>* seen = nullptr) {
    s.h.respond([=](Harness& h) {
        HWND box = h.top_window();
        if (seen) seen->push_back(h.describe(box));
        EXPECT_EQ(h.window_text(box), caption);
        EXPECT_NE(h.find_child_by_text(box, text), 0) << h.describe(box);
        h.press_button(box, answer);
    });
}

void ExpectCannotBeOpened(SonatineSession& s) { AnswerBox(s, "Error!", "File cannot be opened!", IDOK); }

void OpenPlaylist(SonatineSession& s, const std::string& typed) {
    TypeInDialog(s, "Open Playlist File", typed);
    s.press(IDC_OPEN);
}

void SavePlaylistAs(SonatineSession& s, const std::string& typed) {
    TypeInDialog(s, "Save Playlist File", typed);
    s.command(IDM_SAVEAS);
}

TEST(PlaylistSave, WritesEachEntryWithAZeroByteAndALineEndAndTitlesTheQueue) {
    struct Case {
        Entries queue;
        std::string bytes;
    };
    const Case cases[] = {
        {{}, ""},
        {{"c:\\a.wav", "d:\\music\\b.mid"}, std::string("c:\\a.wav\0\r\nd:\\music\\b.mid\0\r\n", 28)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.queue.size());
        SonatineSession s;
        s.start();
        Enqueue(c.queue);
        SavePlaylistAs(s, "mine");  // the default extension is added
        EXPECT_EQ(ReadBytes(s.drives.host("mine.pla")), c.bytes);
        EXPECT_EQ(ReadBytes(s.drives.host("mine.pla")).size(), c.bytes.size());
        EXPECT_STREQ(playlistPath, "c:\\mine.pla");
        EXPECT_EQ(s.text(IDC_QUEUECAPTION), "Playlist Queue - c:\\mine.pla");
    }
}

TEST(PlaylistSave, WithAKnownNameWritesAtOnceWithNoDialogAndInLowerCase) {
    SonatineSession s;
    s.start();
    std::filesystem::create_directories(s.drives.host("lists"));
    lstrcpy(playlistPath, "C:\\LISTS\\MINE.PLA");
    Enqueue({"c:\\a.wav"});
    s.press(IDC_SAVE);  // a dialog here would find no responder and hang
    EXPECT_EQ(ReadBytes(s.drives.host("lists/mine.pla")), std::string("c:\\a.wav\0\r\n", 11));
    EXPECT_STREQ(playlistPath, "c:\\lists\\mine.pla");
    EXPECT_EQ(s.text(IDC_QUEUECAPTION), "Playlist Queue - c:\\lists\\mine.pla");

    Enqueue({"c:\\b.wav"});
    s.command(IDM_SAVE);
    EXPECT_EQ(ReadBytes(s.drives.host("lists/mine.pla")), std::string("c:\\a.wav\0\r\nc:\\b.wav\0\r\n", 22));
    // Nothing was left beside the file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(s.drives.host("lists")), {}), 1);
}

// Saving touches no file but the playlist, not even ones whose names differ
// from it only in the last character.
TEST(PlaylistSave, FilesNamedLikeThePlaylistAreLeftAlone) {
    SonatineSession s;
    s.start();
    s.write_file("mine.pl$", "first neighbour");
    s.write_file("mine.pl~", "second neighbour");
    Enqueue({"c:\\a.wav"});
    lstrcpy(playlistPath, "c:\\mine.pla");
    s.press(IDC_SAVE);
    EXPECT_EQ(ReadBytes(s.drives.host("mine.pla")), std::string("c:\\a.wav\0\r\n", 11));
    EXPECT_EQ(ReadBytes(s.drives.host("mine.pl$")), "first neighbour");
    EXPECT_EQ(ReadBytes(s.drives.host("mine.pl~")), "second neighbour");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(s.drives.c()), {}), 3);
}

// A playlist that is a link stays one: the file it names gets the queue.
TEST(PlaylistSave, SavingOverALinkWritesTheFileItNames) {
    SonatineSession s;
    s.start();
    s.write_file("lists/real.pla", "old");
    std::filesystem::create_symlink("lists/real.pla", s.drives.host("mine.pla"));
    Enqueue({"c:\\a.wav"});
    lstrcpy(playlistPath, "c:\\mine.pla");
    s.press(IDC_SAVE);
    EXPECT_TRUE(std::filesystem::is_symlink(s.drives.host("mine.pla")));
    EXPECT_EQ(ReadBytes(s.drives.host("lists/real.pla")), std::string("c:\\a.wav\0\r\n", 11));
}

TEST(PlaylistSave, AnExistingFileIsReplacedOnlyWhenTheUserAgrees) {
    SonatineSession s;
    s.start();
    s.write_file("old.pla", "keep me");
    Enqueue({"c:\\a.wav"});
    // No: the dialog stays open for another name, which the user then cancels.
    TypeInDialog(s, "Save Playlist File", "old.pla");
    AnswerBox(s, "Save Playlist File", "c:\\old.pla already exists.\nDo you want to replace it?", IDNO);
    CancelDialog(s);
    s.command(IDM_SAVEAS);
    EXPECT_EQ(ReadBytes(s.drives.host("old.pla")), "keep me");

    TypeInDialog(s, "Save Playlist File", "old.pla");
    AnswerBox(s, "Save Playlist File", "c:\\old.pla already exists.\nDo you want to replace it?", IDYES);
    s.command(IDM_SAVEAS);
    EXPECT_EQ(ReadBytes(s.drives.host("old.pla")), std::string("c:\\a.wav\0\r\n", 11));
}

// Paths of every length the data model holds, and characters beyond ASCII, come
// back exactly as they went out.
TEST(PlaylistLoad, FilesTheProgramWritesComeBackExactly) {
    SonatineSession s;
    s.start();
    const Entries queue = {"c:\\a.wav",           PathOfLength(77, 'x'),        PathOfLength(78, 'y'),
                           PathOfLength(79, 'z'), "c:\\m\xfasica\\caf\xe9.mid", "d:\\b.rmi"};
    Enqueue(queue);
    SavePlaylistAs(s, "all.pla");
    s.press(IDC_CLEAR);
    ASSERT_EQ(s.list_items(IDC_QUEUELIST), Entries{});
    OpenPlaylist(s, "all.pla");
    EXPECT_EQ(s.list_items(IDC_QUEUELIST), queue);
}

TEST(PlaylistLoad, ReadsEveryRecordWholeAndSkipsWhatIsNoEntry) {
    const std::string p78 = PathOfLength(78, 'y');
    const std::string p79 = PathOfLength(79, 'z');
    const std::string tooLong = PathOfLength(80, 'w') + std::string("\0\r\n", 3);
    struct Case {
        const char* what;
        std::string bytes;
        Entries entries;
        const char* skipped = nullptr;  // what the user is told of records left out
    };
    const Case cases[] = {
        {"a last record without its line end",
         std::string("c:\\a.wav\0\r\nc:\\b.wav\0", 21),
         {"c:\\a.wav", "c:\\b.wav"}},
        {"a last line without zero byte or line end", "c:\\a.wav", {"c:\\a.wav"}},
        {"lines without a zero byte", "c:\\a.wav\r\nc:\\b.wav\r\n", {"c:\\a.wav", "c:\\b.wav"}},
        {"empty lines", std::string("\r\n\r\nc:\\a.wav\0\r\n\r\n", 17), {"c:\\a.wav"}},
        {"a record with nothing before its zero byte", std::string("\0\r\nc:\\a.wav\0\r\n", 14), {"c:\\a.wav"}},
        {"records of 78 and 79 characters",
         p78 + std::string("\0\r\n", 3) + p79 + std::string("\0\r\n", 3),
         {p78, p79}},
        {"a 79-character line without zero byte", p79 + "\r\n", {p79}},
        {"a line too long for an entry",
         std::string("c:\\a.wav\0\r\n", 11) + tooLong + std::string("c:\\b.wav\0\r\n", 11),
         {"c:\\a.wav", "c:\\b.wav"},
         "1 entry of the playlist was not queued: its path is longer than 79 characters."},
        {"two lines too long, one without zero byte",
         tooLong + std::string(300, 'q') + "\r\nc:\\b.wav",
         {"c:\\b.wav"},
         "2 entries of the playlist were not queued: their paths are longer than 79 characters."},
        {"text after the zero byte", std::string("c:\\a.wav\0rest\r\n", 15), {"c:\\a.wav"}},
        {"bare line feeds", std::string("c:\\a.wav\0\nc:\\b.wav\0\n", 20), {"c:\\a.wav", "c:\\b.wav"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SonatineSession s;
        s.start();
        s.write_file("case.pla", c.bytes);
        TypeInDialog(s, "Open Playlist File", "case.pla");
        if (c.skipped) AnswerBox(s, "Error!", c.skipped, IDOK);
        s.press(IDC_OPEN);
        EXPECT_EQ(s.list_items(IDC_QUEUELIST), c.entries);
        // Records left out mean the queue is not the file: a Save then asks
        // for a name rather than rewrite the file without them.
        EXPECT_EQ(s.text(IDC_QUEUECAPTION),
                  c.skipped ? "Playlist Queue - [untitled]" : "Playlist Queue - c:\\case.pla");
        EXPECT_STREQ(playlistPath, c.skipped ? "" : "c:\\case.pla");
    }
}

TEST(PlaylistLoad, AppendsToTheQueueEachTimeAndAnEmptyFileStillTitlesIt) {
    SonatineSession s;
    s.start();
    s.write_file("two.pla", std::string("c:\\a.wav\0\r\nc:\\b.wav\0\r\n", 22));
    s.write_file("empty.pla", "");
    Enqueue({"c:\\first.wav"});
    OpenPlaylist(s, "two.pla");
    OpenPlaylist(s, "two.pla");
    EXPECT_EQ(s.list_items(IDC_QUEUELIST),
              (Entries{"c:\\first.wav", "c:\\a.wav", "c:\\b.wav", "c:\\a.wav", "c:\\b.wav"}));
    EXPECT_EQ(s.text(IDC_QUEUECAPTION), "Playlist Queue - c:\\two.pla");

    OpenPlaylist(s, "empty.pla");
    EXPECT_EQ(s.list_items(IDC_QUEUELIST).size(), 5u);
    EXPECT_EQ(s.text(IDC_QUEUECAPTION), "Playlist Queue - c:\\empty.pla");
    EXPECT_STREQ(playlistPath, "c:\\empty.pla");
}

TEST(PlaylistLoad, PathAndCaptionAreLowerCased) {
    SonatineSession s;
    s.start();
    s.write_file("lists/mine.pla", std::string("C:\\A.WAV\0\r\n", 11));
    lstrcpy(playlistPath, "C:\\LISTS\\MINE.PLA");
    EXPECT_EQ(LoadPlaylistFile(hwndMain), 1);
    EXPECT_STREQ(playlistPath, "c:\\lists\\mine.pla");
    EXPECT_EQ(s.text(IDC_QUEUECAPTION), "Playlist Queue - c:\\lists\\mine.pla");
    EXPECT_EQ(s.list_items(IDC_QUEUELIST), Entries{"C:\\A.WAV"});  // entries stay as written
}

// The user agrees to create a missing file: the load then cannot open it, the
// user is told, and no file appears.
TEST(PlaylistLoad, AMissingNameCreatedInTheDialogCannotBeOpened) {
    SonatineSession s;
    s.start();
    Enqueue({"c:\\first.wav"});
    TypeInDialog(s, "Open Playlist File", "missing");
    AnswerBox(s, "Open Playlist File", "c:\\missing.pla\nThis file does not exist.\nCreate the file?", IDYES);
    ExpectCannotBeOpened(s);
    s.press(IDC_OPEN);
    EXPECT_FALSE(std::filesystem::exists(s.drives.host("missing.pla")));
    EXPECT_EQ(s.list_items(IDC_QUEUELIST), Entries{"c:\\first.wav"});
    EXPECT_EQ(s.text(IDC_QUEUECAPTION), "Playlist Queue - [untitled]");
    EXPECT_STREQ(playlistPath, "c:\\missing.pla");  // the next Save writes there
}

// What is not a file at a playlist's name (a folder, a FIFO that no one
// writes, a link to /dev/zero, a socket, a link to itself) cannot be opened,
// at once: the queue, its caption and the playlist's name stay as they were.
TEST(PlaylistLoad, WhatIsNotAFileCannotBeOpened) {
    SonatineSession s;
    s.start();
    sonatine_test::SpecialFiles special(s.drives.host("lists"), ".pla");
    Enqueue({"c:\\first.wav"});
    for (const auto& f : special.entries()) {
        const std::string dos = "c:\\lists\\" + f.path.filename().string();
        lstrcpy(playlistPath, dos.c_str());
        special.expect_prompt(f, [&] { EXPECT_EQ(LoadPlaylistFile(hwndMain), 0); });
        EXPECT_EQ(s.list_items(IDC_QUEUELIST), Entries{"c:\\first.wav"});
        EXPECT_EQ(s.text(IDC_QUEUECAPTION), "Playlist Queue - [untitled]");
        EXPECT_EQ(playlistPath, dos);
    }
    // Nor is one of them written over by a Save.
    lstrcpy(playlistPath, "c:\\lists\\fifo.pla");
    special.expect_prompt(special.entries()[0], [&] { EXPECT_EQ(SavePlaylistFile(hwndMain), 0); });
    EXPECT_TRUE(std::filesystem::is_fifo(special.entries()[0].path));
}

// The queue holds as many entries as a list box can name; a playlist that
// does not fit is queued in part, and the queue belongs to no file, so that a
// Save does not overwrite the playlist with what fitted.
TEST(PlaylistLoad, AQueueThatFillsUpSaysHowManyWereLeftOut) {
    SonatineSession s;
    s.start();
    s.fill_queue(32765);
    s.write_file("big.pla", std::string("c:\\a.wav\0\r\nc:\\b.wav\0\r\nc:\\c.wav\0\r\nc:\\d.wav\0\r\n", 44));
    TypeInDialog(s, "Open Playlist File", "big.pla");
    AnswerBox(s, "Error!", "The queue is full: 2 entries of the playlist were not queued.", IDOK);
    s.press(IDC_OPEN);
    const Entries queue = s.list_items(IDC_QUEUELIST);
    ASSERT_EQ(queue.size(), 32767u);
    EXPECT_EQ(Entries(queue.end() - 3, queue.end()), (Entries{"c:\\x.wav", "c:\\a.wav", "c:\\b.wav"}));
    EXPECT_EQ(s.text(IDC_QUEUECAPTION), "Playlist Queue - [untitled]");
    EXPECT_STREQ(playlistPath, "");
}

// A write that fails part way (the disk fills) is reported, and the file that
// was there before stays as it was.
TEST(PlaylistSave, AFullDiskIsReportedAndLeavesTheOldFileWhole) {
    SonatineSession s;
    s.start();
    Enqueue({"c:\\a.wav"});
    SavePlaylistAs(s, "lists.pla");
    const std::string before = ReadBytes(s.drives.host("lists.pla"));
    ASSERT_EQ(before.size(), 11u);

    for (int i = 0; i < 40; ++i) Enqueue({"c:\\music\\track" + std::to_string(i) + ".wav"});
    // A file-size limit stands for the full disk: writes past 64 bytes fail.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &small);
    ExpectCannotBeOpened(s);
    s.press(IDC_SAVE);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(ReadBytes(s.drives.host("lists.pla")), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(s.drives.c()), {}), 1);  // no leftover
}

TEST(PlaylistSave, AFileThatCannotBeWrittenIsReported) {
    SonatineSession s;
    s.start();
    std::filesystem::create_directories(s.drives.host("lists/taken.pla"));
    Enqueue({"c:\\a.wav"});
    lstrcpy(playlistPath, "c:\\lists\\taken.pla");  // a directory now has the playlist's name
    ExpectCannotBeOpened(s);
    s.press(IDC_SAVE);
    EXPECT_TRUE(std::filesystem::is_directory(s.drives.host("lists/taken.pla")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(s.drives.host("lists")), {}), 1);
    EXPECT_EQ(s.text(IDC_QUEUECAPTION), "Playlist Queue - [untitled]");
}

// The type the user chose in one playlist dialog is where the next one starts,
// Open or Save.
TEST(PlaylistDialogs, RememberTheChosenFilterFromOpenToSave) {
    SonatineSession s;
    s.start();
    s.write_file("a.pla", "");
    s.write_file("notes.txt", "");
    s.h.respond([](Harness& h) {
        HWND types = GetDlgItem(h.top_window(), kTypeCombo);
        EXPECT_EQ(SendMessage(types, CB_GETCURSEL, 0, 0), 0);
        char first[64] = "";
        SendMessage(types, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(first));
        EXPECT_STREQ(first, "Sonatine Playlist (*.pla)");
        h.key('T', platform::host::kModAlt);  // "List Files of Type"
    });
    s.h.respond([](Harness& h) { h.key(VK_DOWN); });
    s.h.respond([](Harness& h) {
        EXPECT_EQ(SendDlgItemMessage(h.top_window(), kTypeCombo, CB_GETCURSEL, 0, 0), 1);
        h.key('N', platform::host::kModAlt);  // back to "File Name"
    });
    s.h.respond([](Harness& h) { ReplaceName(h, "a.pla"); });
    s.press(IDC_OPEN);

    s.h.respond([](Harness& h) {
        HWND dialog = h.top_window();
        EXPECT_EQ(h.window_text(dialog), "Save Playlist File");
        HWND types = GetDlgItem(dialog, kTypeCombo);
        EXPECT_EQ(SendMessage(types, CB_GETCURSEL, 0, 0), 1);
        EXPECT_NE(SendDlgItemMessage(dialog, kFileList, LB_FINDSTRING, static_cast<WPARAM>(-1),
                                     reinterpret_cast<LPARAM>("notes.txt")),
                  LB_ERR);
        h.key(VK_ESCAPE);
    });
    s.command(IDM_SAVEAS);
}

// Whatever the user does in a playlist dialog, the browser's drive and
// directory are those of before the command.
TEST(PlaylistDialogs, DriveAndDirectoryComeBackAfterEachCommand) {
    struct Case {
        const char* what;
        int command;
        std::vector<std::string> typed;  // each followed by Enter; "" ends with Escape
        const char* prompt;              // the box to answer Yes, if any
    };
    const Case cases[] = {
        {"Open, cancelled", IDC_OPEN, {"d:\\", ""}, nullptr},
        {"Open, loaded", IDC_OPEN, {"d:\\", "list.pla"}, nullptr},
        {"Open, failing",
         IDC_OPEN,
         {"d:\\", "nofile.pla"},
         "d:\\nofile.pla\nThis file does not exist.\nCreate the file?"},
        {"Save as, cancelled", IDM_SAVEAS, {"d:\\", ""}, nullptr},
        {"Save as, saved", IDM_SAVEAS, {"d:\\", "new.pla"}, nullptr},
        {"Save with no name, saved", IDC_SAVE, {"d:\\", "new.pla"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SonatineSession s("D={tmp}");
        std::filesystem::create_directories(s.drives.host("music"));
        s.start();
        ASSERT_EQ(dos_chdir("C:\\MUSIC"), 0);
        std::ofstream(s.drives.c().parent_path() / "d0" / "list.pla") << "";
        Enqueue({"c:\\a.wav"});
        s.h.respond([typed = c.typed](Harness& h) {
            for (const std::string& t : typed) {
                if (t.empty())
                    h.key(VK_ESCAPE);
                else
                    ReplaceName(h, t);
            }
        });
        if (c.prompt) {
            AnswerBox(s, "Open Playlist File", c.prompt, IDYES);
            ExpectCannotBeOpened(s);
        }
        s.command(c.command);
        char cwd[80] = "";
        EXPECT_EQ(dos_getdrive(), 3u);
        EXPECT_STREQ(dos_getcwd(cwd, sizeof cwd), "C:\\MUSIC");
    }
}

}  // namespace

namespace {

// A machine of disks known by their UUIDs, each a folder below `base`.
class FakeMachine {
public:
    explicit FakeMachine(std::filesystem::path base) : base_(std::move(base)) {
        setenv("XDG_STATE_HOME", (base_ / "state").c_str(), 1);
    }
    ~FakeMachine() {
        unsetenv("XDG_STATE_HOME");
        platform::dos::use_mount_source({});
    }
    std::string disk(const std::string& name) const { return (base_ / name).string(); }
    // Replaces a session's drive table by the machine's, with these disks mounted.
    void mount(const std::vector<std::string>& names) {
        std::string table = "1 0 8:1 / / rw - ext4 /dev/root rw\n";
        int id = 2;
        for (const auto& name : names) {
            std::filesystem::create_directories(base_ / name);
            table += std::to_string(id++) + " 1 8:9 / " + disk(name) + " rw - ext4 /dev/" + name + " rw\n";
        }
        platform::dos::MountProbe probe;
        probe.uuid_of = [](const std::string& device) { return "uuid-" + device.substr(5); };
        probe.is_directory = [](const std::string&) { return true; };
        platform::dos::use_mount_source({[table] { return table; }, probe});
        unsetenv("SONATINE_DRIVES");
        // The machine's letters are remembered from run to run in its own
        // folder, whatever a session chose for its recordings.
        setenv("XDG_STATE_HOME", (base_ / "state").c_str(), 1);
        platform::dos::reload_drives();
    }
    char letter_of(const std::string& name) const {
        const auto* d = platform::dos::drive_of_host_path(disk(name));
        return d && d->root == disk(name) ? static_cast<char>('a' + d->number) : '?';
    }

private:
    std::filesystem::path base_;
};

// The length of each entry of the queue as it plays from the first to the last.
std::vector<DWORD> PlayedLengths(SonatineSession& s, size_t entries) {
    std::vector<DWORD> lengths;
    s.press(IDC_PLAY);
    for (int t = 0; t < 20000 && lengths.size() < entries; t += 5) {
        if (playing && queueIndex == static_cast<LONG>(lengths.size()) && lengthMs != 0) lengths.push_back(lengthMs);
        s.h.advance(5);
    }
    return lengths;
}

}  // namespace

// Queued from the list, saved, then a week later: more files with the same
// first letters beside them, one disk gone and a new one mounted that sorts
// before the music disk. The playlist still plays the same files.
TEST(PlaylistNames, APlaylistPlaysTheSameFilesAfterItsFolderAndTheMountsChange) {
    char name[] = "/tmp/sonatine-names-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    FakeMachine machine(name);
    const std::vector<std::pair<std::string, double>> waves = {
        {"Concerto Allegro.wav", 0.6}, {"Concerto Andante.wav", 0.8}, {"Evening Song.wav", 1.0}};
    Entries saved;
    std::vector<DWORD> played;
    {
        SonatineSession s;
        machine.mount({"music", "old"});
        for (const auto& [file, seconds] : waves) {
            s.write_wave(file, seconds);
            std::filesystem::copy_file(s.drives.host(file), machine.disk("music") + "/" + file);
        }
        s.write_wave("other.wav", 0.9);
        std::filesystem::copy_file(s.drives.host("other.wav"), machine.disk("other.wav"));
        ASSERT_EQ(machine.letter_of("music"), 'd');
        ASSERT_EQ(machine.letter_of("old"), 'e');
        s.start();
        s.type_and_queue("d:\\");
        ASSERT_EQ(s.list_items(IDC_FILES).size(), waves.size());
        for (int i = 0; i < 3; ++i) browser_test::DoubleClickItem(s, IDC_FILES, i);
        saved = s.list_items(IDC_QUEUELIST);
        ASSERT_EQ(saved.size(), waves.size());
        SavePlaylistAs(s, "d:\\mine.pla");
        ASSERT_EQ(s.h.responders_left(), 0u);
        played = PlayedLengths(s, saved.size());
        ASSERT_EQ(played.size(), waves.size());
        std::vector<DWORD> sorted = played;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "each file plays as itself";
    }
    // Neighbours that would have taken the files' numbered names, and one of
    // the files renamed away and back.
    for (const char* file : {"Concerto Adagio.wav", "Concerto Agitato.wav", "Evening Serenade.wav", "0 Evening.wav"}) {
        std::filesystem::copy_file(machine.disk("other.wav"), machine.disk("music") + "/" + file);
    }
    const std::string andante = machine.disk("music") + "/Concerto Andante.wav";
    std::filesystem::rename(andante, andante + ".moved");
    std::filesystem::rename(andante + ".moved", andante);

    SonatineSession s;
    machine.mount({"aaa", "music"});
    EXPECT_EQ(machine.letter_of("music"), 'd');
    EXPECT_EQ(machine.letter_of("aaa"), 'f');  // E: stays kept for the disk that is gone
    s.start();
    OpenPlaylist(s, "d:\\mine.pla");
    ASSERT_EQ(s.h.responders_left(), 0u);
    ASSERT_EQ(s.list_items(IDC_QUEUELIST), saved);
    EXPECT_EQ(PlayedLengths(s, saved.size()), played);
    std::filesystem::remove_all(name);
}
