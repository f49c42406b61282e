/*
 * Lists directories through DOS patterns and checks which entries come back, in what form and in
 * what order. The fixture fills c/music with files and directories and makes it the current
 * directory, so patterns without a path are looked up there. List entries come from a pattern and
 * attribute bits, with lower-case short names and directories in brackets; the find calls walk the
 * same directory one record at a time, with plain upper-case names. Lists are ordered by the long
 * names, which the short names shown do not always reveal.
 */
#include "platform/dos/listing.h"

#include "dos_fixture.h"
#include "platform/dos.h"
#include "platform/dos/short_names.h"
#include "platform/user.h"

#include <sys/stat.h>

#include <algorithm>
#include <numeric>
#include <random>

using namespace platform::dos;
using Entries = std::vector<std::string>;

namespace {

Entries listed(std::string_view pattern, unsigned attributes) {
    Entries texts;
    for (const ListedEntry& entry : list_entries(pattern, attributes)) texts.push_back(entry.text);
    return texts;
}

}  // namespace

TEST(DosWildcards, MatchOnEightThreeNames) {
    // Case is ignored, and "*.*" also takes names without a dot. A "?" at the end of a part may
    // stand for nothing, so "ab?.txt" takes AB.TXT but not ABCD.TXT, while "*.w?v" refuses A.W
    // because the v still needs a character.
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    } cases[] = {
        {"SONG.WAV", "*.wav", true},    {"SONG.WAV", "*.mid", false},   {"SONG.WAV", "*.*", true},
        {"README", "*.*", true},        {"README", "*", true},          {"SONG.WAV", "*", true},
        {"SONG.WAV", "s?ng.wav", true}, {"SANG.WAV", "s?ng.*", true},   {"SONG.WAV", "so*g.wav", true},
        {"AB.TXT", "ab?.txt", true},    {"ABCD.TXT", "ab?.txt", false}, {"SONG.WA", "*.wav", false},
        {"SONG", "song", true},         {"SONG.WAV", "song", false},    {"..", "*.*", true},
        {"..", "*.wav", false},         {"A.W", "*.w??", true},         {"A.W", "*.w?v", false},
    };
    for (const auto& c : cases) EXPECT_EQ(matches_pattern(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
}

class DosListing : public DosFixture {
protected:
    void SetUp() override {
        DosFixture::SetUp();
        file("c/music/Beta.WAV");
        file("c/music/alpha.wav");
        file("c/music/Gamma Ray.mid");
        file("c/music/tune.rmi");
        file("c/music/notes.txt");
        file("c/music/.hidden.wav");
        file("c/music/locked.wav");
        // Without write permission the file counts as read-only, which the DDL_READONLY and
        // DOS_A_RDONLY checks rely on.
        chmod((base_ / "c/music/locked.wav").c_str(), 0444);
        dir("c/music/Zeta");
        dir("c/music/albums of 1991");
        dir("c/music/.cache");
        file("c/top.wav");
        // The drives must be set before the change of directory, since "\music" names no drive and
        // is resolved on the current one.
        use_drives("C=" + base_.string() + "/c;D=" + dir("d") + ";F=" + dir("f") + ":remote");
        EXPECT_EQ(dos_chdir("\\music"), 0);
    }
};

TEST_F(DosListing, FilesByPatternInLowerCaseAndSortedByTheirLongNames) {
    // The bits add to the plain files unless DDL_EXCLUSIVE is given, which leaves only entries
    // that have one of the named attributes. Zeta would fit "?eta.*" too, but directories need
    // DDL_DIRECTORY. A missing drive directory or a pattern without matches gives an empty list.
    struct Case {
        const char* pattern;
        unsigned attributes;
        Entries expected;
    } cases[] = {
        {"*.wav", DDL_READWRITE, {"alpha.wav", "beta.wav", "locked.wav"}},
        {"*.wav, *.mid, *.rmi", DDL_READWRITE, {"alpha.wav", "beta.wav", "gamm~zu8.mid", "locked.wav", "tune.rmi"}},
        {"*.mid;*.rmi", DDL_READWRITE, {"gamm~zu8.mid", "tune.rmi"}},
        {"?eta.*", DDL_READWRITE, {"beta.wav"}},
        {"*.wav", DDL_HIDDEN, {"hidd~sl7.wav", "alpha.wav", "beta.wav", "locked.wav"}},  // ".hidden.wav" first
        {"*.*", DDL_EXCLUSIVE | DDL_READONLY, {"locked.wav"}},
        {"c:\\*.wav", DDL_READWRITE, {"top.wav"}},
        {"c:\\music\\*.rmi, *.txt", DDL_READWRITE, {"notes.txt", "tune.rmi"}},
        {"d:*.*", DDL_READWRITE, {}},
        {"c:\\nowhere\\*.*", DDL_READWRITE, {}},
        {"*.xyz", DDL_READWRITE, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(listed(c.pattern, c.attributes), c.expected) << c.pattern;
}

TEST_F(DosListing, DirectoriesWithAndWithoutTheParent) {
    // Directories must match the pattern like files do, and so must the parent: "z*" drops "[..]".
    // The hidden case shows the long-name order: "[cach~a5s]" stands for .cache and so precedes
    // "[1991~fwm]", which stands for "albums of 1991".
    struct Case {
        const char* pattern;
        unsigned attributes;
        Entries expected;
    } cases[] = {
        {"*.*", DDL_EXCLUSIVE | DDL_DIRECTORY, {"[..]", "[1991~fwm]", "[zeta]"}},  // "[albums of 1991]"
        {"c:\\*.*", DDL_EXCLUSIVE | DDL_DIRECTORY, {"[music]"}},                   // the root has no parent
        {"*.wav", DDL_DIRECTORY, {"alpha.wav", "beta.wav", "locked.wav"}},
        {"*.*",
         DDL_DIRECTORY | DDL_HIDDEN | DDL_EXCLUSIVE,
         {"hidd~sl7.wav", "[..]", "[cach~a5s]", "[1991~fwm]", "[zeta]"}},
        {"z*", DDL_DIRECTORY, {"[zeta]"}},
    };
    for (const auto& c : cases) EXPECT_EQ(listed(c.pattern, c.attributes), c.expected) << c.pattern;
}

TEST_F(DosListing, DrivesAndEverythingTogether) {
    EXPECT_EQ(listed("*", DDL_EXCLUSIVE | DDL_DRIVES), (Entries{"[-c-]", "[-d-]", "[-f-]"}));
    // Drives are listed whatever the pattern is, while no directory here matches "*.rmi".
    EXPECT_EQ(listed("*.rmi", DDL_DIRECTORY | DDL_DRIVES), (Entries{"[-c-]", "[-d-]", "[-f-]", "tune.rmi"}));
    const auto all = list_entries("*.*", DDL_DIRECTORY | DDL_DRIVES);
    // Six visible files, then the parent with two visible directories, then three drives;
    // .hidden.wav and .cache stay out.
    EXPECT_EQ(all.size(), 6u + 3u + 3u);
    // The order a sorted list box keeps, so that an unsorted one shows the same.
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(),
                               [](const ListedEntry& a, const ListedEntry& b) { return a.key < b.key; }));
}

// An album's tracks list in the order a file manager shows them, not in the
// order of their short names.
TEST_F(DosListing, AnAlbumListsInTheOrderOfItsLongNames) {
    for (const char* name : {"Track 10.wav", "Track 2.wav", "Track 1.wav", "Track 1 (live).wav", "cover.wav"})
        file(std::string("c/album/") + name);
    ASSERT_EQ(dos_chdir("c:\\album"), 0);
    // Numbers in the long names compare by value, so Track 2 comes before Track 10. By short name,
    // tr10~qy5.wav would come before the tra names.
    EXPECT_EQ(listed("*.wav", DDL_READWRITE),
              (Entries{"cover.wav", "tra1~sh9.wav", "tra1~muq.wav", "tra2~iln.wav", "tr10~qy5.wav"}));
}

// A folder of many files alike, listed by patterns that match some files
// twice: each file once, in the order of the long names.
TEST_F(DosListing, AFolderOfManyFilesListsEachOnceInTheOrderOfItsLongNames) {
    auto name = [](int n) { return "Evening concert recording " + std::to_string(n) + (n % 4 ? ".wav" : ".mid"); };
    std::vector<int> numbers(400);
    std::iota(numbers.begin(), numbers.end(), 0);
    // The fixed seed gives a creation order that is mixed but the same on each run with one
    // library.
    std::shuffle(numbers.begin(), numbers.end(), std::mt19937(5));
    for (int n : numbers) file("c/many/" + name(n));
    // Their numbers differ, and so do their mangled names: none clashes.
    Entries expected;
    // Counting upwards gives the expected order, as the names differ only in number and extension.
    // Mangled names are upper case, so they are lowered to match the list.
    for (int n = 0; n < 400; ++n) {
        std::string text = mangled_name(name(n));
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        expected.push_back(text);
    }
    // The 300 .wav files match the first two patterns and the 100 .mid files the last two, yet 400
    // entries are expected. The directory given with the first pattern also holds for the others,
    // or c:\music would be listed too.
    EXPECT_EQ(listed("c:\\many\\*.wav;*.*;*.mid", DDL_READWRITE), expected);
}

TEST_F(DosListing, FindFirstAndNextWalkTheMatches) {
    dos_find_t record;
    std::vector<std::string> names;
    // The record carries the search from one call to the next, so the same one must be passed on.
    // Asking for DOS_A_SUBDIR adds directories to the plain files but leaves hidden entries out.
    for (int r = dos_findfirst("c:\\music\\*.*", DOS_A_SUBDIR, &record); r == 0; r = dos_findnext(&record)) {
        names.push_back(record.name);
        if (names.back() == "LOCKED.WAV") {
            EXPECT_EQ(record.attrib, DOS_A_RDONLY);
        }
        if (names.back() == "ZETA") {
            EXPECT_EQ(record.attrib, DOS_A_SUBDIR);
        }
        if (names.back() == "BETA.WAV") {
            EXPECT_EQ(record.size, 1u);
            EXPECT_NE(record.wr_date, 0);
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{".", "..", "1991~FWM", "ALPHA.WAV", "BETA.WAV", "GAMM~ZU8.MID",
                                               "LOCKED.WAV", "NOTES.TXT", "TUNE.RMI", "ZETA"}));
    // A finished search stays finished. A pattern without matches gives the same code, while a
    // missing directory has its own.
    EXPECT_EQ(dos_findnext(&record), DOS_ENOMOREFILES);
    EXPECT_EQ(dos_findfirst("*.xyz", 0, &record), DOS_ENOMOREFILES);
    EXPECT_EQ(dos_findfirst("c:\\nowhere\\*.*", 0, &record), DOS_ENOENT_PATH);
}
