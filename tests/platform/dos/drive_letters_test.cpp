/*
 * Checks that each mounted file system keeps its drive letter from one start of the program to the
 * next. Made-up mount tables and a made-up device probe go into drives_from_mounts, which picks
 * letters with the help of a DriveLetters book that DriveLetterFile loads before and saves after.
 * The fixture keeps that file in the test's temporary tree, so several starts in one test share it
 * and nothing else. Other tests use the book without a file, damage or block the file, or go
 * through all_drives with a replaced mount source or the drives variable.
 */
#include "platform/dos/drive_letter_file.h"
#include "platform/dos/drive_table.h"

#include "dos_fixture.h"
#include "tests/support/special_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

using namespace platform::dos;

namespace {

// Builds one line in the format of Linux's /proc/self/mountinfo. The parent id, the root and the
// options are fixed; device is the major:minor number, and the lone dash ends the optional fields,
// of which there are none.
std::string mount_line(int id, const std::string& device, const std::string& point, const std::string& type,
                       const std::string& source) {
    return std::to_string(id) + " 1 " + device + " / " + point + " rw - " + type + " " + source + " rw\n";
}

// Block devices by UUID; sdb and sdc are removable.
MountProbe probe_with_uuids() {
    MountProbe p;
    // The number compared is the device field of mount_line, so a mount counts as removable by its
    // 8:16 or 8:32, not by its /dev name.
    p.is_removable = [](const std::string& number) { return number == "8:16" || number == "8:32"; };
    p.uuid_of = [](const std::string& device) {
        // substr(5) drops "/dev/", so /dev/sdb1 becomes uuid-sdb1 wherever it is mounted.
        return device == "/dev/sda1" ? std::string() : "uuid-" + device.substr(5);
    };
    // The mount points exist only in the made-up table, so each one is passed off as a directory.
    p.is_directory = [](const std::string&) { return true; };
    return p;
}

std::map<std::string, char> letters_by_root(const std::vector<Drive>& drives) {
    std::map<std::string, char> out;
    // Drive numbers count from 0 for A:, so number 2 becomes 'C'.
    for (const auto& d : drives) out[d.root] = static_cast<char>('A' + d.number);
    return out;
}

class DriveLetterRuns : public DosFixture {
protected:
    void SetUp() override {
        // The base class goes first because it creates base_, on which the state folder's path is
        // built.
        DosFixture::SetUp();
        setenv("XDG_STATE_HOME", (base_ / "state").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("XDG_STATE_HOME");
        DosFixture::TearDown();
    }
    // One start of the program: the letters are read, used and written back.
    std::map<std::string, char> start(const std::string& mountinfo) {
        const DriveLetterFile file(DriveLetterFile::default_path());
        // The book is loaded anew each time, so a letter is remembered from an earlier start only
        // if it went through the file. Saving waits until drives_from_mounts has worked with the
        // book.
        DriveLetters letters = file.load();
        const auto found = drives_from_mounts(mountinfo, probe_with_uuids(), letters);
        file.save(letters);
        return letters_by_root(found.drives);
    }
};

}  // namespace

TEST_F(DriveLetterRuns, AMountAddedAndOneRemovedMoveNoOtherDrive) {
    EXPECT_EQ(DriveLetterFile::default_path(), (base_ / "state/sonatine/drives").string());
    const std::string root = mount_line(1, "8:1", "/", "ext4", "/dev/sda1");
    const std::string nas = mount_line(2, "0:40", "/mnt/nas", "nfs4", "nas:/music");
    const std::string srv = mount_line(3, "8:3", "/srv", "ext4", "/dev/sda3");
    const std::string stick = mount_line(4, "8:16", "/run/media/me/STICK", "vfat", "/dev/sdb1");
    const auto first = start(root + nas + srv + stick);
    EXPECT_EQ(first, (std::map<std::string, char>{
                         {"/", 'C'}, {"/mnt/nas", 'D'}, {"/run/media/me/STICK", 'A'}, {"/srv", 'E'}}));

    // A disk mounted before the others in mount-point order, the stick gone;
    // then the stick back at another mount point and the new disk gone.
    const std::string early = mount_line(5, "8:4", "/data", "ext4", "/dev/sda4");
    // /data comes before /mnt/nas in mount-point order, yet D: and E: are already spoken for, so
    // it gets F:, the next letter never given.
    const auto second = start(root + early + nas + srv);
    EXPECT_EQ(second, (std::map<std::string, char>{{"/", 'C'}, {"/data", 'F'}, {"/mnt/nas", 'D'}, {"/srv", 'E'}}));
    // The mount id and mount point are new but the device is the same, so the stick must be known
    // by its UUID to get A: again. The card, also removable, takes B:.
    const std::string stick_again = mount_line(6, "8:16", "/media/STICK1", "vfat", "/dev/sdb1");
    const std::string card = mount_line(7, "8:32", "/media/CARD", "exfat", "/dev/sdc1");
    const auto third = start(root + nas + srv + stick_again + card);
    EXPECT_EQ(third, (std::map<std::string, char>{
                         {"/", 'C'}, {"/mnt/nas", 'D'}, {"/srv", 'E'}, {"/media/STICK1", 'A'}, {"/media/CARD", 'B'}}));
    // F: stays kept for /data while it is away.
    const auto fourth = start(root + srv + mount_line(8, "8:5", "/more", "ext4", "/dev/sda5") + early);
    EXPECT_EQ(fourth, (std::map<std::string, char>{{"/", 'C'}, {"/data", 'F'}, {"/more", 'G'}, {"/srv", 'E'}}));
}

TEST_F(DriveLetterRuns, ADamagedFileIsSetAsideAndRebuilt) {
    const std::string path = DriveLetterFile::default_path();
    const std::string mounts =
        mount_line(1, "8:1", "/", "ext4", "/dev/sda1") + mount_line(2, "8:3", "/srv", "ext4", "/dev/sda3");
    const char* damaged[] = {
        "garbage\n",
        "sonatine drive letters 1\nrun 3\nD 2 uuid:a\nD 3 uuid:b\n",  // one letter twice
        "sonatine drive letters 1\nrun 3\nD 2 uuid:a",                // cut short
        "sonatine drive letters 1\nrun x\n",
        "",
    };
    for (const char* text : damaged) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
        testing::internal::CaptureStderr();
        EXPECT_EQ(start(mounts).at("/srv"), 'D') << text;
        const std::string said = testing::internal::GetCapturedStderr();
        // One line break means one message: the damage is reported, and only once.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        // The old content must be kept byte for byte. The .damaged file stays between rounds, so
        // later rounds also show that a newer damaged book replaces an older one.
        EXPECT_EQ(read(path + ".damaged"), text);
        // The rebuilt file holds the letter for the next start.
        EXPECT_TRUE(DriveLetters::parse(read(path)).has_value()) << read(path);
        // /a now comes before /srv and would take D: if letters were dealt afresh. /srv keeps it
        // only because the rebuilt book was saved and read back.
        EXPECT_EQ(
            start(mount_line(1, "8:1", "/", "ext4", "/dev/sda1") + mount_line(3, "8:4", "/a", "ext4", "/dev/sda4") +
                  mount_line(2, "8:3", "/srv", "ext4", "/dev/sda3"))
                .at("/srv"),
            'D');
        std::filesystem::remove(path);
    }
}

TEST_F(DriveLetterRuns, AnUnwritableStateFolderCostsOnlyTheMemory) {
    // XDG_STATE_HOME points at this name, so the folder for the book cannot be created. The start
    // must still hand out letters.
    file("state");  // a file where the folder should be
    const std::string mounts =
        mount_line(1, "8:1", "/", "ext4", "/dev/sda1") + mount_line(2, "8:3", "/srv", "ext4", "/dev/sda3");
    EXPECT_EQ(start(mounts).at("/srv"), 'D');
}

TEST(DriveLetterBook, MoreMountsThanLettersGiveTheOldestGoneLetterThenNone) {
    DriveLetters letters;
    std::vector<DriveLetters::Wanted> first;
    // D: to Z: are the numbers 3 to 25, which makes 23 letters, so these mounts use up every one.
    for (int i = 0; i < 23; ++i) first.push_back({"path:/m" + std::to_string(i), false});  // D: to Z:
    const auto given = letters.assign(first);
    EXPECT_EQ(given.front(), 3);
    EXPECT_EQ(given.back(), 25);
    // Only /m0 and /m1 are gone: the newcomers take their letters, the third finds none.
    std::vector<DriveLetters::Wanted> second(first.begin() + 2, first.end());
    for (const char* key : {"path:/new1", "path:/new2", "path:/new3"}) second.push_back({key, false});
    const auto again = letters.assign(second);
    EXPECT_EQ(std::vector<int>(again.end() - 3, again.end()), (std::vector<int>{3, 4, -1}));
    // The loop covers the 21 mounts that stayed. second starts at first[2], so entry i must still
    // have the letter of given[i + 2].
    for (std::size_t i = 0; i + 3 < second.size(); ++i) EXPECT_EQ(again[i], given[i + 2]);
    const auto reread = DriveLetters::parse(letters.text());
    ASSERT_TRUE(reread.has_value());
    EXPECT_EQ(reread->text(), letters.text());
}

TEST(DriveLetterBook, KeysWithOddCharactersSurviveTheFile) {
    DriveLetters letters;
    // The book is kept as lines of text, so a key with a line break, spaces or a percent sign must
    // be written in a form that reads back as the same key.
    letters.assign({{"path:/mnt/50% off\nline", false}, {"net:\\\\nas\\M\xC3\xBCsik", false}});
    auto reread = DriveLetters::parse(letters.text());
    ASSERT_TRUE(reread.has_value());
    // The keys are asked for in reverse order: an empty book would deal 3 then 4, so 4 then 3
    // shows that both keys were recognised.
    EXPECT_EQ(reread->assign({{"net:\\\\nas\\M\xC3\xBCsik", false}, {"path:/mnt/50% off\nline", false}}),
              (std::vector<int>{4, 3}));
}

TEST_F(DriveLetterRuns, TheDrivesVariableReplacesTheMachineAndItsLetters) {
    use_drives("C=" + dir("c") + ";Q=" + dir("q"));
    ASSERT_EQ(all_drives().size(), 2u);
    EXPECT_EQ(all_drives()[1].number, 'Q' - 'A');
    // With the variable set, the letters come from it alone and no book may be written.
    EXPECT_FALSE(std::filesystem::exists(DriveLetterFile::default_path()));
}

TEST_F(DriveLetterRuns, MountsThatFindNoLetterAreNamedOnceOnStderr) {
    std::string table = mount_line(1, "8:1", "/", "ext4", "/dev/sda1");
    for (int i = 0; i < 25; ++i)
        table += mount_line(i + 2, "8:9", "/m" + std::to_string(10 + i), "ext4", "/dev/x" + std::to_string(i));
    use_mount_source({[table] { return table; }, probe_with_uuids()});
    // The variable would take the place of the mount table, so it is cleared before the drives are
    // read again.
    unsetenv("SONATINE_DRIVES");
    reload_drives();
    testing::internal::CaptureStderr();
    EXPECT_EQ(all_drives().size(), 24u);  // C: and D: to Z:
    // A second request must not repeat the messages, which the exact text compared below would
    // show.
    all_drives();
    const std::string said = testing::internal::GetCapturedStderr();
    // Takes the made-up mount table out again so that it does not stay in force after this test.
    use_mount_source({});
    EXPECT_EQ(said, "sonatine: no drive letter is left for /m33\nsonatine: no drive letter is left for /m34\n");
}

// A FIFO at the book's name held the start until something wrote to it, and a
// link to /dev/zero was read without end: each is set aside at once as a
// damaged book. A link planted where the book's temporary once was named is
// not written through.
TEST_F(DriveLetterRuns, WhatIsNoFileAtTheBooksNameIsSetAsideAtOnce) {
    const std::string path = DriveLetterFile::default_path();
    const std::string mounts =
        mount_line(1, "8:1", "/", "ext4", "/dev/sda1") + mount_line(2, "8:3", "/srv", "ext4", "/dev/sda3");
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    file("victim", "not yours");
    std::filesystem::create_symlink(base_ / "victim", path + ".new." + std::to_string(getpid()));
    for (const bool fifo : {true, false}) {
        const sonatine_test::SpecialFiles::Entry thing{fifo ? "a FIFO with no writer" : "a link to /dev/zero", path};
        if (fifo)
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        else
            std::filesystem::create_symlink("/dev/zero", path);
        testing::internal::CaptureStderr();
        sonatine_test::SpecialFiles::expect_prompt(thing, [&] { EXPECT_EQ(start(mounts).at("/srv"), 'D'); });
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("could not be read as drive letters"), std::string::npos) << said;
        // is_regular_file follows links, so a link to /dev/zero still standing here would fail
        // just as a FIFO would.
        EXPECT_TRUE(std::filesystem::is_regular_file(path)) << "a book was written in its place";
        // Both names are cleared for the next round, since neither mkfifo nor create_symlink
        // replaces something already there.
        std::filesystem::remove(path);
        std::filesystem::remove(path + ".damaged");
    }
    EXPECT_EQ(read((base_ / "victim").string()), "not yours");
}
