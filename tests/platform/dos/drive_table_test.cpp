/*
 * Checks how drives come about, from a Linux mount table or from a SONATINE_DRIVES specification,
 * and how the DOS services then present them. The mount tests pass text, a fake probe and an empty
 * letter book to drives_from_mounts, so they don't depend on the host. The service tests install
 * temporary directories as the process-wide table and question it through DOS-style calls; one of
 * them reads the real machine's mounts instead. Drive numbers count from 0 for A:, and drives come
 * back in letter order, which the index checks rely on.
 */
#include "platform/dos/drive_table.h"

#include "dos_fixture.h"
#include "platform/dos.h"
#include "platform/kernel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

using namespace platform::dos;

namespace {

// A mount table as a desktop machine has it: pseudo file systems, a USB stick,
// a card reader, a second disk, a network share, an optical disc, a tmpfs and a
// bind mount of one file.
constexpr const char* kMountinfo =
    "22 28 0:21 / /proc rw,relatime - proc proc rw\n"
    "23 28 0:22 / /sys rw,relatime - sysfs sysfs rw\n"
    "24 28 0:6 / /dev rw - devtmpfs devtmpfs rw\n"
    "26 24 0:24 / /dev/shm rw - tmpfs tmpfs rw\n"
    "28 1 8:2 / / rw,relatime - ext4 /dev/sda2 rw\n"
    "30 28 0:27 / /tmp rw - tmpfs tmpfs rw\n"
    "31 28 8:3 / /home/me/Second\\040Disk rw - ext4 /dev/sda3 rw\n"
    "32 28 8:17 / /run/media/me/STICK rw shared:1 - vfat /dev/sdb1 rw\n"
    "33 28 8:33 / /run/media/me/CARD rw - exfat /dev/sdc1 rw\n"
    "34 28 0:40 / /mnt/music rw - nfs4 fileserver:/export/music rw\n"
    "35 28 11:0 / /run/media/me/CDROM ro - iso9660 /dev/sr0 ro\n"
    "36 28 0:41 / /snap/core/1 ro - squashfs /dev/loop0 ro\n"
    "37 28 8:2 /etc/hostname /etc/hostname rw - ext4 /dev/sda2 rw\n"
    "38 32 0:42 / /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n"
    "39 28 0:43 / /mnt/share rw - cifs //nas/public rw\n";

// The system disk's label is too long on purpose: only its first eleven characters, "system disk",
// fit. The directory check turns away /etc/hostname, a bind mount of a single file that can't
// serve as a drive root.
MountProbe fake_probe() {
    MountProbe p;
    p.is_removable = [](const std::string& number) { return number == "8:17" || number == "8:33"; };
    p.label_of = [](const std::string& device) {
        if (device == "/dev/sda2") return std::string("system disk one");
        if (device == "/dev/sdb1") return std::string("Stick");
        return std::string();
    };
    p.is_directory = [](const std::string& path) { return path != "/etc/hostname"; };
    return p;
}

}  // namespace

TEST(DriveTable, MountsGiveRootAsCAndRemovablesAsAAndB) {
    DriveLetters fresh;
    // Fifteen mounts leave eight drives. Letters follow the mount points' text order and not the
    // table's order, so CARD gets A: before STICK, and the fixed, remote, optical and RAM drives
    // share one run from D: on. /tmp becomes a RAM disk while /dev/shm, also a tmpfs, is left out.
    const auto drives = drives_from_mounts(kMountinfo, fake_probe(), fresh).drives;
    struct Expected {
        char letter;
        const char* root;
        DriveKind kind;
        const char* label;
        const char* net_name;
    } expected[] = {
        {'A', "/run/media/me/CARD", DriveKind::removable, "", ""},
        {'B', "/run/media/me/STICK", DriveKind::removable, "STICK", ""},
        {'C', "/", DriveKind::fixed, "SYSTEM DISK", ""},
        {'D', "/home/me/Second Disk", DriveKind::fixed, "", ""},
        {'E', "/mnt/music", DriveKind::remote, "", "\\\\fileserver\\export\\music"},
        {'F', "/mnt/share", DriveKind::remote, "", "\\\\nas\\public"},
        {'G', "/run/media/me/CDROM", DriveKind::cdrom, "", ""},
        {'H', "/tmp", DriveKind::ramdisk, "", ""},
    };
    // Stops the test on a mismatch, since the loop and the checks after it index both lists.
    ASSERT_EQ(drives.size(), std::size(expected));
    for (std::size_t i = 0; i < drives.size(); ++i) {
        const auto& e = expected[i];
        EXPECT_EQ(drives[i].number, e.letter - 'A') << e.root;
        EXPECT_EQ(drives[i].root, e.root);
        EXPECT_EQ(drives[i].kind, e.kind) << e.root;
        EXPECT_EQ(drives[i].label, e.label) << e.root;
        EXPECT_EQ(drives[i].net_name, e.net_name) << e.root;
    }
    EXPECT_EQ(drives[1].device, "/dev/sdb1");  // FAT: its first sector may be read
    // The ext4 root reports no device, although the mount table names /dev/sda2.
    EXPECT_EQ(drives[2].device, "");
}

TEST(DriveTable, ThirdRemovableGoesAfterC) {
    const std::string mounts =
        "1 0 8:1 / / rw - ext4 /dev/sda1 rw\n"
        "2 1 8:16 / /media/u1 rw - vfat /dev/sdb rw\n"
        "3 1 8:32 / /media/u2 rw - vfat /dev/sdc rw\n"
        "4 1 8:48 / /media/u3 rw - vfat /dev/sdd rw\n";
    MountProbe p = fake_probe();
    // Replaces the fake probe's rule, which knows other device numbers; here all but the root disk
    // are removable.
    p.is_removable = [](const std::string& n) { return n != "8:1"; };
    DriveLetters fresh;
    const auto drives = drives_from_mounts(mounts, p, fresh).drives;
    ASSERT_EQ(drives.size(), 4u);
    EXPECT_EQ(drives[0].root, "/media/u1");
    EXPECT_EQ(drives[1].root, "/media/u2");
    EXPECT_EQ(drives[2].root, "/");
    EXPECT_EQ(drives[3].root, "/media/u3");
    // A: and B: are taken by u1 and u2 and C: belongs to the root, so u3 gets number 3, which is
    // D:.
    EXPECT_EQ(drives[3].number, 3);
}

TEST(DriveTable, SpecSyntax) {
    // Two backslashes, 30 characters, one backslash and 30 more make a name of 63 characters,
    // which must come through uncut.
    const std::string net63 = "\\\\" + std::string(30, 's') + "\\" + std::string(30, 'x');
    ASSERT_EQ(net63.size(), 63u);
    const auto drives = drives_from_spec(
        "c=/home/me/:fixed:My Disk Label;D=/tmp/x:ramdisk;"
        "E=/mnt/cd:cdrom;F=/net:remote::" +
        net63 + ";G=relative:fixed;H=/y:floppy;C=/again;A=/media/a:removable");
    // Eight entries give five drives. G: has a relative path, H: an unknown kind, and the second
    // C: comes too late because the first entry for a letter wins.
    ASSERT_EQ(drives.size(), 5u);
    // A: stands last in the specification but first in the result.
    EXPECT_EQ(drives[0].number, 0);
    EXPECT_EQ(drives[0].kind, DriveKind::removable);
    // The lower-case c is accepted as C:, and the slash at the end of the path is dropped.
    EXPECT_EQ(drives[1].root, "/home/me");
    EXPECT_EQ(drives[1].label, "MY DISK LAB");  // cut to eleven, upper case
    EXPECT_EQ(drives[2].kind, DriveKind::ramdisk);
    EXPECT_EQ(drives[2].label, "");
    EXPECT_EQ(drives[3].kind, DriveKind::cdrom);
    // The label field before the network name is empty, so the name still lands in its own field.
    EXPECT_EQ(drives[4].net_name, net63);
}

TEST(DriveTable, UncNames) {
    struct Case {
        const char* source;
        const char* unc;
    } cases[] = {
        {"server:/export/music/", "\\\\server\\export\\music"},
        {"//nas/public", "\\\\nas\\public"},
        {"me@host:/home/me", "\\\\host\\home\\me"},
        {"host:", "\\\\host"},
        {"shared", "\\\\shared"},
    };
    // The colon and any user before the @ are dropped, slashes turn into backslashes, and a slash
    // at the end leaves no trace. A source with no colon or slashes only gains the leading pair.
    for (const auto& c : cases) EXPECT_EQ(unc_name(c.source), c.unc) << c.source;
}

class DriveServices : public DosFixture {};

TEST_F(DriveServices, DriveTypesLabelsNetNamesAndTheCdromChecks) {
    const std::string net63 = "\\\\server\\" + std::string(54, 'n');
    use_drives("A=" + dir("a") + ":removable;C=" + dir("c") + ":fixed:ELEVENCHARS;D=" + dir("d") +
               ":ramdisk:EIGHTCHR;E=" + dir("e") + ":cdrom;F=" + dir("f") + ":remote::" + net63 + ";G=" + dir("g"));
    // B: and Z: are not defined and stand for missing drives. The CD-ROM reports the same type as
    // the network drive, so only the CD-ROM check tells E: from F:, and a RAM disk passes for a
    // fixed disk.
    struct Case {
        int drive;
        UINT type;
        bool cdrom;
        const char* label_name;  // what find-first with the label attribute gives
    } cases[] = {
        {0, DRIVE_REMOVABLE, false, nullptr},    {1, DRIVE_NO_ROOT_DIR, false, nullptr},
        {2, DRIVE_FIXED, false, "ELEVENCH.ARS"}, {3, DRIVE_FIXED, false, "EIGHTCHR"},
        {4, DRIVE_REMOTE, true, nullptr},        {5, DRIVE_REMOTE, false, nullptr},
        {6, DRIVE_FIXED, false, nullptr},        {25, DRIVE_NO_ROOT_DIR, false, nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(drive_type(c.drive), c.type) << c.drive;
        EXPECT_EQ(dos_cdrom_drive_check(c.drive) != 0, c.cdrom) << c.drive;
        // Asks with a lower-case letter: drive 2 gives "c:\*.*".
        const std::string pattern = std::string(1, char('a' + c.drive)) + ":\\*.*";
        dos_find_t record;
        const int result = dos_findfirst(pattern.c_str(), DOS_A_VOLID, &record);
        // A label comes back in the form of a file name, with a dot after eight characters:
        // ELEVENCHARS becomes ELEVENCH.ARS, while EIGHTCHR fills the first part exactly and gets
        // no dot. A drive with no label finds nothing, even though its directory exists.
        if (c.label_name) {
            ASSERT_EQ(result, 0) << c.drive;
            EXPECT_STREQ(record.name, c.label_name);
            EXPECT_EQ(record.attrib, DOS_A_VOLID);
        } else {
            EXPECT_NE(result, 0) << c.drive;
        }
    }
    EXPECT_EQ(dos_cdrom_drive_count(), 1u);
}

TEST_F(DriveServices, NoCdromDriveMeansTheExtensionsAreAbsent) {
    use_drives("C=" + dir("c"));
    EXPECT_EQ(dos_cdrom_drive_count(), 0u);
    EXPECT_EQ(dos_cdrom_drive_check(2), 0);
}

TEST_F(DriveServices, FirstSectorOfARamDiskDescribesARamDisk) {
    use_drives("C=" + dir("c") + ";D=" + dir("d") + ":ramdisk:SCRATCH;E=" + dir("e") + ":cdrom");
    uint8_t sector[512];
    // Filled with a value that none of the checked bytes should have, so a sector left unwritten
    // can't pass.
    std::memset(sector, 0xCC, sizeof sector);
    ASSERT_EQ(dos_absread(3, 1, 0, sector), 0);
    EXPECT_EQ(sector[21], 0xF8);  // media descriptor
    EXPECT_EQ(sector[16], 1);     // one FAT
    // The sector size is stored low byte first: 0x00 and 0x02 give 2 * 256 = 512.
    EXPECT_EQ(sector[11] | sector[12] << 8, 512);
    EXPECT_EQ(sector[510], 0x55);
    EXPECT_EQ(sector[511], 0xAA);
    // The label field holds eleven characters with no terminator, so the length is passed
    // explicitly and SCRATCH is followed by four spaces.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(sector + 43), 11), "SCRATCH    ");

    // In order: a fixed disk, a CD-ROM, a start beyond the first sector, a count of two, and a
    // drive that does not exist. Only a single read of sector 0 on the RAM disk succeeds.
    struct Failing {
        int drive, count;
        long first;
    } failing[] = {{2, 1, 0}, {4, 1, 0}, {3, 1, 1}, {3, 2, 0}, {7, 1, 0}};
    for (const auto& f : failing) EXPECT_EQ(dos_absread(f.drive, f.count, f.first, sector), -1) << f.drive;
}

TEST_F(DriveServices, MachineTableHasARootDrive) {
    // With the variable unset the table comes from the host's own mounts, so the test asks only
    // for what any machine should meet: the root as C:, and no drive under /proc or /sys.
    unsetenv("SONATINE_DRIVES");
    reload_drives();
    const Drive* c = find_drive(2);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->root, "/");
    for (const auto& d : all_drives()) {
        // rfind from position 0 can match only at the start of the string, so a result of 0 means
        // that the root begins with this prefix.
        EXPECT_NE(d.root.rfind("/proc", 0), 0u) << d.root;
        EXPECT_NE(d.root.rfind("/sys", 0), 0u) << d.root;
    }
}

TEST(DriveTable, DesktopSharesBecomeRemoteDrivesWithTheirNetworkNames) {
    const std::string mounts =
        "1 0 8:1 / / rw - ext4 /dev/sda1 rw\n"
        "2 1 0:50 / /run/user/1000/gvfs rw,nosuid - fuse.gvfsd-fuse gvfsd-fuse rw,user_id=1000\n"
        "3 1 0:51 / /run/user/1000/kio-fuse-AbCdEf rw - fuse.kio-fuse kio-fuse rw\n"
        "4 1 0:52 / /var/lib/docker/overlay2/x/merged rw - tmpfs tmpfs rw\n"
        "5 1 0:53 / /var/lib/containers/storage/y rw - ext4 /dev/sda9 rw\n"
        "6 1 0:54 / /run/user/1000/doc rw - fuse.portal portal rw\n";
    // Stands in for the desktop's share folders. gvfs lists shares directly below its mount, while
    // kio-fuse has a folder for each protocol and the hosts below that. "nonsense" follows no
    // known pattern and must yield no drive.
    const std::map<std::string, std::vector<std::string>> folders = {
        {"/run/user/1000/gvfs",
         {"smb-share:server=nas,share=music", "smb-share:domain=HOME,server=nas,share=M%C3%BCsik,user=me",
          "sftp:host=box.example.org,user=me", "dav:host=cloud,port=443,prefix=%2Fremote.php%2Fwebdav,ssl=true",
          "mtp:host=Phone_123", "nonsense"}},
        {"/run/user/1000/kio-fuse-AbCdEf", {"smb", "sftp"}},
        {"/run/user/1000/kio-fuse-AbCdEf/smb", {"me@fileserver"}},
        {"/run/user/1000/kio-fuse-AbCdEf/sftp", {"me@host:2222"}},
    };
    MountProbe p = fake_probe();
    // Holds folders by reference, so the map has to outlive the probe. Paths it lacks give an
    // empty list.
    p.subdirectories = [&folders](const std::string& path) {
        auto it = folders.find(path);
        return it == folders.end() ? std::vector<std::string>() : it->second;
    };
    DriveLetters fresh;
    // The FUSE mounts themselves get no letter, only the shares inside them; the container storage
    // and document portal mounts disappear. The phone counts as removable and takes A:. Roots keep
    // the folder's name as it is, but network names are decoded: %2F becomes a separator,
    // M%C3%BCsik ends as one byte for the ü, and the user and port of me@host:2222 are dropped.
    const auto found = drives_from_mounts(mounts, p, fresh);
    struct Expected {
        const char* root;
        DriveKind kind;
        const char* net_name;
    } expected[] = {
        {"/run/user/1000/gvfs/mtp:host=Phone_123", DriveKind::removable, ""},
        {"/", DriveKind::fixed, ""},
        {"/run/user/1000/gvfs/dav:host=cloud,port=443,prefix=%2Fremote.php%2Fwebdav,ssl=true", DriveKind::remote,
         "\\\\cloud\\remote.php\\webdav"},
        {"/run/user/1000/gvfs/sftp:host=box.example.org,user=me", DriveKind::remote, "\\\\box.example.org"},
        {"/run/user/1000/gvfs/smb-share:domain=HOME,server=nas,share=M%C3%BCsik,user=me", DriveKind::remote,
         "\\\\nas\\M\xFCsik"},  // through the code page, as labels are
        {"/run/user/1000/gvfs/smb-share:server=nas,share=music", DriveKind::remote, "\\\\nas\\music"},
        {"/run/user/1000/kio-fuse-AbCdEf/sftp/me@host:2222", DriveKind::remote, "\\\\host"},
        {"/run/user/1000/kio-fuse-AbCdEf/smb/me@fileserver", DriveKind::remote, "\\\\fileserver"},
    };
    ASSERT_EQ(found.drives.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(found.drives[i].root, expected[i].root);
        EXPECT_EQ(found.drives[i].kind, expected[i].kind) << expected[i].root;
        EXPECT_EQ(found.drives[i].net_name, expected[i].net_name) << expected[i].root;
    }
    EXPECT_EQ(found.drives[0].number, 0);
    EXPECT_EQ(found.drives[2].number, 3);
}

TEST(DriveTable, NetworkNamesOfMountSourcesGoThroughTheCodePage) {
    const std::string mounts =
        "1 0 8:1 / / rw - ext4 /dev/sda1 rw\n"
        "2 1 0:40 / /mnt/m rw - cifs //nas/M\xC3\xBCsik rw\n"
        "3 1 0:41 / /mnt/g rw - nfs4 nas:/\xCE\xB1 rw\n";
    DriveLetters fresh;
    const auto drives = drives_from_mounts(mounts, fake_probe(), fresh).drives;
    ASSERT_EQ(drives.size(), 3u);
    // /mnt/g sorts before /mnt/m, so the nfs4 mount comes first although it is listed last. The
    // two bytes of the Greek letter become a single underscore.
    EXPECT_EQ(drives[1].net_name, "\\\\nas\\_");  // /mnt/g: Greek is not in the code page
    EXPECT_EQ(drives[2].net_name, "\\\\nas\\M\xFCsik");
}

TEST(DriveTable, TheMountTableParserSkipsWhatItCannotReadAndNeverThrows) {
    // An escape is a backslash with three octal digits: \040 is 32, a space, and \377 is 255, the
    // largest byte. With a 9 or with only two digits the text stays untouched. A line lacking the
    // separator, the source or an absolute mount point yields no mount.
    struct Case {
        const char* line;
        std::size_t mounts;
        const char* mount_point;
    } cases[] = {
        {"1 0 8:1 / /mnt/a\\9x rw - ext4 /dev/sda1 rw", 1, "/mnt/a\\9x"},  // a bad escape is kept as it is
        {"1 0 8:1 / /mnt/a\\04 rw - ext4 /dev/sda1 rw", 1, "/mnt/a\\04"},  // cut short at the end
        {"1 0 8:1 / /mnt/a\\040b rw - ext4 /dev/sda1 rw", 1, "/mnt/a b"},
        {"1 0 8:1 / /mnt/a\\377 rw - ext4 /dev/sda1 rw", 1, "/mnt/a\xFF"},
        {"1 0 8:1 / /mnt/a rw - ext4", 0, ""},          // no source
        {"1 0 8:1 / /mnt/a rw ext4 /dev/sda1", 0, ""},  // no separator
        {"- - - - - - - -", 0, ""},
        {"1 0 8:1 / relative rw - ext4 /dev/sda1 rw", 0, ""},
        {"", 0, ""},
        {"\\\\\\\\\\", 0, ""},
    };
    for (const auto& c : cases) {
        const auto mounts = parse_mount_table(c.line);
        ASSERT_EQ(mounts.size(), c.mounts) << c.line;
        // mounts[0] exists only when a mount was expected, as the size check above has already
        // confirmed the count.
        if (c.mounts) {
            EXPECT_EQ(mounts[0].mount_point, c.mount_point) << c.line;
        }
    }
    // Fifteen lines on each side of the bad one give 30, so parsing goes on after it. Pseudo file
    // systems and the one-file bind mount are counted too: leaving them out is the work of
    // drives_from_mounts, not of the parser.
    EXPECT_EQ(parse_mount_table(std::string(kMountinfo) + "garbage line\n" + kMountinfo).size(), 30u);
}
