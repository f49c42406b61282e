#include "platform/dos/paths.h"

#include "dos_fixture.h"
#include "platform/dos.h"
#include "platform/dos/path_resolver.h"
#include "platform/dos/short_names.h"

#include <unistd.h>

#include <climits>

using namespace platform::dos;

class DosPaths : public DosFixture {
protected:
    void SetUp() override {
        DosFixture::SetUp();
        dir("c/music/midi/old");
        dir("c/Long Directory Name");
        file("c/music/Symphony No 5.wav");
        file("c/music/song.wav");
        dir("d/work");
        // E: points at a directory that is never created, which makes it a drive that is mapped
        // but cannot be used.
        use_drives("C=" + base_.string() + "/c;D=" + base_.string() + "/d;E=" + base_.string() + "/missing");
    }
    // Drive 0 means the current drive and 3 means C:. A failure comes back as "<fail>", so it
    // shows up as an ordinary mismatch. The buffer takes the longest path allowed, 79 characters,
    // and its zero byte.
    std::string cwd(int drive = 0) {
        char buffer[80];
        return dos_getdcwd(drive, buffer, sizeof buffer) ? buffer : "<fail>";
    }
};

TEST_F(DosPaths, EachDriveKeepsItsOwnCurrentDirectory) {
    EXPECT_EQ(dos_getdrive(), 3u);  // the process does not run inside these drives
    EXPECT_EQ(cwd(), "C:\\");
    ASSERT_EQ(dos_chdir("\\music\\midi"), 0);
    ASSERT_EQ(dos_chdir("d:work"), 0);  // another drive's directory; the drive stays
    EXPECT_EQ(dos_getdrive(), 3u);
    EXPECT_EQ(cwd(), "C:\\MUSIC\\MIDI");
    EXPECT_EQ(cwd(4), "D:\\WORK");
    ASSERT_EQ(dos_setdrive(4), 0);
    EXPECT_EQ(cwd(), "D:\\WORK");
    ASSERT_EQ(dos_setdrive(3), 0);
    EXPECT_EQ(cwd(), "C:\\MUSIC\\MIDI");
}

// Drive 1 is not mapped, 5 has no host directory, 27 lies beyond Z: and 0 names no drive here. The
// one success comes last, so the final check sees D:.
TEST_F(DosPaths, SettingADriveFailsForMissingOrUnusableDrives) {
    struct Case {
        unsigned drive;
        int result;
    } cases[] = {{1, -1}, {5, -1}, {27, -1}, {0, -1}, {4, 0}};
    for (const auto& c : cases) EXPECT_EQ(dos_setdrive(c.drive), c.result) << c.drive;
    EXPECT_EQ(dos_getdrive(), 4u);
}

TEST_F(DosPaths, ChangingDirectoryWithEveryKindOfPath) {
    struct Case {
        const char* path;
        int result;
        const char* after;  // the current directory of C: afterwards
    } cases[] = {
        {"music", 0, "C:\\MUSIC"},
        {"midi\\old", 0, "C:\\MUSIC\\MIDI\\OLD"},
        {"..", 0, "C:\\MUSIC\\MIDI"},
        {".", 0, "C:\\MUSIC\\MIDI"},
        {"..\\..\\..\\..", 0, "C:\\"},  // ".." never climbs above the root
        {"..", 0, "C:\\"},
        {"C:\\MUSIC\\", 0, "C:\\MUSIC"},
        {"c:midi", 0, "C:\\MUSIC\\MIDI"},
        {"\\", 0, "C:\\"},
        {"long directory name", 0, "C:\\LONG~5ZM"},
        {"\\long~5zm\\..\\Music/midi", 0, "C:\\MUSIC\\MIDI"},
        {"\\nowhere", -1, "C:\\MUSIC\\MIDI"},
        {"\\music\\song.wav", -1, "C:\\MUSIC\\MIDI"},  // a file is no directory
        {"x:\\", -1, "C:\\MUSIC\\MIDI"},
        {"", -1, "C:\\MUSIC\\MIDI"},
        {"*.*", -1, "C:\\MUSIC\\MIDI"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dos_chdir(c.path), c.result) << c.path;
        EXPECT_EQ(cwd(3), c.after) << c.path;
    }
}

TEST_F(DosPaths, PathsLongerThan79AreRefusedNeverCut) {
    // Nested directories of 8 characters give "C:\" + 9 * 9 - 1 = 83 characters at depth nine.
    std::string host = "c";
    std::string dos = "C:";
    // Each level adds nine characters to the two of "C:", so depth eight gives 2 + 8 * 9 = 74 and
    // depth nine gives 83.
    for (int i = 0; i < 9; ++i) {
        host += "/dddddddd";
        dos += "\\DDDDDDDD";
    }
    dir(host);
    ASSERT_EQ(dos.size(), 83u);
    const std::string seventy_four = dos.substr(0, 74);  // depth eight
    EXPECT_EQ(dos_chdir(seventy_four.c_str()), 0);
    EXPECT_EQ(cwd(), seventy_four);
    EXPECT_EQ(dos_chdir(dos.c_str()), -1);
    EXPECT_EQ(dos_chdir("dddddddd"), -1);  // relative, but would be 83 characters
    EXPECT_EQ(cwd(), seventy_four);
    std::string out;
    EXPECT_FALSE(to_host_path(seventy_four + "\\A.WAV", out));  // 80 characters
    EXPECT_TRUE(to_host_path(seventy_four + "\\A.WA", out));    // 79
    // Ten bytes cannot hold the 74 characters, and the call fails instead of returning a shortened
    // path.
    char small[10];
    EXPECT_EQ(dos_getcwd(small, sizeof small), nullptr);
}

TEST_F(DosPaths, ShortNamesOpenTheHostFiles) {
    const std::string music = base_.string() + "/c/music";
    struct Case {
        const char* dos;
        const char* host;  // below the drive, "" when the path must fail
    } cases[] = {
        {"c:\\music\\sym5~v0z.wav", "/music/Symphony No 5.wav"},
        {"C:\\MUSIC\\SONG.WAV", "/music/song.wav"},
        {"c:\\music\\new.wav", "/music/new.wav"},  // to be created: lower case
        {"c:\\music\\NEW2.WAV", "/music/new2.wav"},
        {"c:\\long~5zm", "/Long Directory Name"},
        {"c:\\nowhere\\new.wav", ""},       // missing directory
        {"c:\\music\\a new name.wav", ""},  // not an 8.3 name
        {"c:\\music\\song.wav\\x", ""},     // through a file
        {"q:\\song.wav", ""},
    };
    for (const auto& c : cases) {
        std::string host;
        const bool ok = to_host_path(c.dos, host);
        EXPECT_EQ(ok, *c.host != '\0') << c.dos;
        if (ok) {
            EXPECT_EQ(host, base_.string() + "/c" + c.host) << c.dos;
        }
    }
    std::string back;
    ASSERT_TRUE(host_to_dos_path(music + "/Symphony No 5.wav", back));
    EXPECT_EQ(back, "c:\\music\\sym5~v0z.wav");
    ASSERT_TRUE(host_to_dos_path(base_.string() + "/d", back));
    EXPECT_EQ(back, "d:\\");
    EXPECT_FALSE(host_to_dos_path("/usr/bin", back));
}

// Playlists saved by earlier versions hold their two-letter names: a name not
// found among today's is looked up among those, clashes settled as they were,
// and never before a file that has the name today.
TEST_F(DosPaths, PathsSavedWithEarlierNamesStillNameTheirFiles) {
    file("c/music/Concert recording 1225.wav");
    file("c/music/Concert recording 6255.wav");  // its earlier name was the clash's second
    file("d/SY~V0Z4O.WAV");                      // today's name, and an earlier one of the file beside it
    file("d/Symphony No 5.wav");
    struct Case {
        std::string dos;
        const char* host;  // "" when the path must fail
    } cases[] = {
        {"c:\\music\\sy~v0z4o.wav", "/c/music/Symphony No 5.wav"},
        {"C:\\LO~5ZM29", "/c/Long Directory Name"},
        {"c:\\lo~5zm29\\..\\music\\song.wav", "/c/music/song.wav"},
        {"c:\\music\\co~ufjvj.wav", "/c/music/Concert recording 1225.wav"},
        {"c:\\music\\" + mangled_name("Concert recording 6255.wav", 1, NameScheme::two_letter),
         "/c/music/Concert recording 6255.wav"},
        {"d:\\sy~v0z4o.wav", "/d/SY~V0Z4O.WAV"},
        {"c:\\music\\sy~v0z4p.wav", ""},
    };
    for (const auto& c : cases) {
        ResolvedPath resolved;
        const bool ok = resolve_dos_path(c.dos, LastName::must_exist, resolved);
        EXPECT_EQ(ok, *c.host != '\0') << c.dos;
        if (ok) {
            EXPECT_EQ(host_path_of(resolved.drive, resolved.host_names), base_.string() + c.host) << c.dos;
        }
    }
    // What such a path names is shown by today's name.
    ResolvedPath resolved;
    ASSERT_TRUE(resolve_dos_path("c:\\lo~5zm29", LastName::must_exist, resolved));
    EXPECT_EQ(dos_text_of(resolved.drive, resolved.dos_names), "C:\\LONG~5ZM");
}

TEST_F(DosPaths, FilesOpenedAndCreatedThroughDosNames) {
    ASSERT_EQ(dos_chdir("c:\\music"), 0);
    DOSFILE* f = dos_fopen("SYM5~V0Z.WAV", "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(dos_fgetc(f), 'x');
    dos_fclose(f);
    f = dos_fopen("Recorded.WAV", "wb");
    ASSERT_NE(f, nullptr);
    dos_fputs("RIFF", f);
    dos_fclose(f);
    EXPECT_EQ(read(base_.string() + "/c/music/recorded.wav"), "RIFF");
    EXPECT_EQ(dos_fopen("c:\\nowhere\\x.wav", "w"), nullptr);
    EXPECT_EQ(dos_fopen("missing.wav", "r"), nullptr);
}

TEST_F(DosPaths, StartsInTheProcessDirectoryWhenADriveHoldsIt) {
    char saved[PATH_MAX];
    ASSERT_NE(getcwd(saved, sizeof saved), nullptr);
    ASSERT_EQ(chdir((base_ / "d/work").c_str()), 0);
    // The drives are read again so that the starting drive is worked out from the new process
    // directory. D: holds it and starts in \WORK, while C: starts at its root.
    reload_drives();
    EXPECT_EQ(dos_getdrive(), 4u);
    EXPECT_EQ(cwd(), "D:\\WORK");
    EXPECT_EQ(cwd(3), "C:\\");
    // The process directory is shared by all tests in this program, so it is put back. The checks
    // above use EXPECT, which carries on after a failure and still reaches this line.
    ASSERT_EQ(chdir(saved), 0);
}

TEST_F(DosPaths, ADirectoryRemovedMeanwhileIsNoCurrentDirectory) {
    ASSERT_EQ(dos_chdir("c:\\music\\midi\\old"), 0);
    // The directory goes away behind the back of the DOS layer, after dos_chdir accepted it. The
    // next query must notice this, fail and leave the caller's buffer untouched.
    std::filesystem::remove(base_ / "c/music/midi/old");
    char buffer[80] = "unchanged";
    EXPECT_EQ(dos_getcwd(buffer, sizeof buffer), nullptr);
    EXPECT_STREQ(buffer, "unchanged");
    ASSERT_EQ(dos_setdrive(4), 0);
    ASSERT_EQ(dos_setdrive(3), 0);  // back to a drive whose directory has gone: its root
    EXPECT_EQ(cwd(), "C:\\");
}
