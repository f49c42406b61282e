// The Drives combo box: one item per drive with its kind and text, the current
// drive selected, drive changes, and a drive that cannot be made current.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "browser/drive_list.h"
#include "tests/browser/browser_fixture.h"

namespace {

using browser_test::CurrentDirectory;
using browser_test::DirectoryItems;
using browser_test::SonatineSession;
using Names = std::vector<std::string>;

// One item of the Drives combo box as the tests compare it. The member order matters, because the
// expected lists and items() fill it by position: text, then drive number counted from A: as 0,
// then kind.
struct DriveItem {
    std::string text;
    WORD drive;
    WORD kind;
    bool operator==(const DriveItem&) const = default;
};

// Lets a failed comparison print the items readably. It has to stay in the namespace of DriveItem
// for the test library to find it.
std::ostream& operator<<(std::ostream& out, const DriveItem& d) {
    return out << "{" << d.text << ", " << d.drive << ", " << d.kind << "}";
}

// \\server\share names of 63 characters in all.
const std::string kNetName = "\\\\SERVER\\" + std::string(63 - 9, 'M');

class DriveListTest : public ::testing::Test {
protected:
    // The text sets up the drives beside C:, which the session brings itself, since the tests find
    // it in the list without naming it here. B: is left out, so an item's index and its drive
    // number differ: D: is drive 3 but item 2.
    DriveListTest()
        : s("A={tmp}:removable;D={tmp}:fixed:ELEVENCHARS;E={tmp}:cdrom:DISC;F={tmp}:ramdisk:RAMDRIVE;"
            "G={tmp}:remote::" +
            kNetName + ";H={tmp}:fixed") {}

    // Host directory behind a drive, where n is the drive's place in the constructor's text and
    // not its drive number: D: is 1 and H: is 5.
    std::filesystem::path root(int n) const { return s.drives.c().parent_path() / ("d" + std::to_string(n)); }
    HWND combo() const { return s.item(IDC_DRIVES); }
    std::vector<DriveItem> items() const {
        std::vector<DriveItem> out;
        const LRESULT n = SendMessage(combo(), CB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < n; ++i) {
            // CB_GETLBTEXT is given no buffer size, so the array must hold the longest item, which
            // is G: with 67 characters and its terminator.
            char text[100] = "";
            SendMessage(combo(), CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            const auto data = static_cast<DWORD>(SendMessage(combo(), CB_GETITEMDATA, static_cast<WPARAM>(i), 0));
            // The item data packs two values: the drive number in the low word and the kind in the
            // high word.
            out.push_back({text, LOWORD(data), HIWORD(data)});
        }
        return out;
    }
    LRESULT selected() const { return SendMessage(combo(), CB_GETCURSEL, 0, 0); }
    // Drops the list down and clicks the item, as a person chooses a drive.
    void choose(int index) {
        s.h.click_center(combo());
        // The dropped list is a window of its own, so it is looked up by a screen point just
        // inside the dropped rectangle. Nothing here scrolls, so the index must be that of an item
        // already in view.
        RECT dropped{};
        SendMessage(combo(), CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
        POINT probe{dropped.left + 4, dropped.top + 4};
        HWND list = WindowFromPoint(probe);
        ASSERT_NE(list, 0);
        RECT r{};
        SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
        s.h.click(list, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }

    SonatineSession s;
};

// Labels show in lower case. E: has the label DISC but shows its letter alone, as A: and H: do,
// which were given no label.
TEST_F(DriveListTest, ListsEveryDriveWithItsKindAndText) {
    s.start();
    std::string net = kNetName;
    for (char& c : net) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::vector<DriveItem> expected = {
        {"a:  ", 0, kDriveRemovable}, {"c:  testdisk", 2, kDriveFixed},   {"d:  elevenchars", 3, kDriveFixed},
        {"e:  ", 4, kDriveCdrom},     {"f:  ramdrive", 5, kDriveRamDisk}, {"g:  " + net, 6, kDriveRemote},
        {"h:  ", 7, kDriveFixed},
    };
    EXPECT_EQ(items(), expected);
    // Four characters of "g:  " and the 63 of the network name make 67, so the name is not cut.
    EXPECT_EQ(items()[5].text.size(), 67u);
    EXPECT_EQ(selected(), 1);  // C:, the current drive
}

// Needs only the drives, not the running program, so it makes them itself. Drive numbers count
// from A: as 0, so 2 is C: and 26 is one past Z:.
TEST(DriveKind, ComesFromTheDriveTypeTheCdromExtensionsAndTheBootSector) {
    sonatine_test::TempDrives drives("D={tmp}:ramdisk;E={tmp}:cdrom;F={tmp}:remote");
    EXPECT_EQ(GetDriveKind(2), kDriveFixed);
    EXPECT_EQ(GetDriveKind(3), kDriveRamDisk);
    EXPECT_EQ(GetDriveKind(4), kDriveCdrom);
    EXPECT_EQ(GetDriveKind(5), kDriveRemote);
    EXPECT_EQ(GetDriveKind(6), 1);  // no such drive
    EXPECT_EQ(GetDriveKind(26), -1);

    struct Sector {
        BYTE media;
        BYTE fats;
        BOOL ramDisk;
    };
    // Only media byte 0xF8 together with a single FAT counts as a RAM disk. The other rows break
    // one of the two conditions each, so a check of just one byte would fail here.
    for (const Sector& c :
         {Sector{0xF8, 1, TRUE}, Sector{0xF8, 2, FALSE}, Sector{0xF0, 1, FALSE}, Sector{0xF9, 1, FALSE}}) {
        BYTE sector[512] = {};
        sector[21] = c.media;
        sector[16] = c.fats;
        EXPECT_EQ(IsRamDiskBootSector(sector), c.ramDisk) << int(c.media) << " " << int(c.fats);
    }
}

TEST_F(DriveListTest, ChoosingADriveBrowsesItFromTheTopOfItsList) {
    // D: remembers a directory with more subdirectories than fit.
    for (const char* sub : {"s1", "s2", "s3", "s4", "s5", "s6"})
        std::filesystem::create_directories(root(1) / "deep" / "er" / sub);
    std::ofstream(root(1) / "deep" / "er" / "tune.mid") << "x";
    // Sets the directory D: remembers while C: stays the current drive, so the later choice must
    // land in D:\DEEP\ER and not in the root.
    ASSERT_EQ(dos_chdir("D:\\DEEP\\ER"), 0);
    s.start();

    // Item 2 is D:, after A: and C:.
    choose(2);
    EXPECT_EQ(CurrentDirectory(), "D:\\DEEP\\ER");
    EXPECT_EQ(selected(), 2);
    EXPECT_STREQ(currentDir, "d:\\deep\\er");
    EXPECT_EQ(s.text(IDC_DIRECTORY), "d:\\deep\\er");
    // Three items for the path (d:\, deep, er) and six for the subdirectories. The current
    // directory is the third, index 2.
    EXPECT_EQ(DirectoryItems(s).size(), 3u + 6u);
    // Although the items do not all fit, a drive change leaves the list at its top, unlike a start
    // three levels down, which scrolls to the parent.
    EXPECT_EQ(SendMessage(s.item(IDC_DIRS), LB_GETTOPINDEX, 0, 0), 0);
    EXPECT_EQ(SendMessage(s.item(IDC_DIRS), LB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(s.list_items(IDC_FILES), (Names{"tune.mid"}));
    EXPECT_EQ(s.text(IDC_FILENAME), "*.wav, *.mid, *.rmi");
}

TEST_F(DriveListTest, ADriveThatCannotBeMadeCurrentLeavesEverythingAsItWas) {
    s.write_file("a.wav", "x");
    s.start();
    const auto dirsBefore = DirectoryItems(s);
    // Removed only after the start, so H: is still in the combo box and can be chosen as item 6.
    std::filesystem::remove_all(root(5));  // H: is gone

    choose(6);
    EXPECT_EQ(CurrentDirectory(), "C:\\");
    // The click had moved the selection to H:, so it must be put back on C:, item 1.
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(DirectoryItems(s), dirsBefore);
    EXPECT_STREQ(currentDir, "c:\\");
    EXPECT_EQ(s.text(IDC_DIRECTORY), "c:\\");
    EXPECT_EQ(s.list_items(IDC_FILES), (Names{"a.wav"}));
}

}  // namespace
