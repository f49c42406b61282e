// The drive table: which drive letters exist, the host directory each stands
// for, its kind, volume label and (for remote drives) network name.
//
// By default the table comes from the host's mounted file systems
// (/proc/self/mountinfo) and the desktop's network shares: the root file
// system is C:, and every other mount keeps the letter it had before
// (platform/dos/drive_letters.h); a new one takes A: or B: when it is
// removable and one is free, else the lowest free letter from D:. Pseudo file
// systems (proc, sysfs, cgroup, devpts, ...), the system's trees, containers'
// mounts, snap images and mounts of single files are left out. A mount that
// finds no letter is named on stderr.
//
// The environment variable SONATINE_DRIVES replaces the whole table. It holds
// entries separated by ';', each
//     LETTER=HOSTDIR[:KIND[:LABEL[:NETNAME]]]
// with KIND one of removable, fixed, remote, cdrom, ramdisk (default fixed),
// LABEL the volume label (cut to 11 characters, upper-cased) and NETNAME the
// network name of a remote drive (\\server\share); both are host text (UTF-8).
// Example: C=/home/me:fixed:MYDISK;D=/tmp/x:ramdisk;F=/net:remote::\\srv\music
//
// The program's own folder gets a drive of its own, on the highest free letter,
// when no drive of the table reaches it by a DOS path: its module file always
// has a full DOS name, as a program's always had. No list shows that drive.
//
// This header does not resolve paths (platform/dos/paths.h) nor keep the
// current drive (platform/dos/current_directory.h).
#pragma once

#include "platform/types.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::dos {

enum class DriveKind { removable, fixed, remote, cdrom, ramdisk };

struct Drive {
    int number = 0;    // 0 = A:
    std::string root;  // host directory, no trailing '/' (except "/")
    DriveKind kind = DriveKind::fixed;
    std::string label;     // at most 11 characters, upper case; may be empty
    std::string net_name;  // \\server\share for remote drives
    std::string device;    // host block device, when known (for the first-sector read)
};

// The GetDriveType value of a drive (0 = A:): DRIVE_NO_ROOT_DIR for a letter
// with no listed drive, CD-ROM drives as DRIVE_REMOTE and RAM disks as DRIVE_FIXED.
UINT drive_type(int drive);

// The drive of a number (0 = A:), or nullptr. This includes the program's own
// folder's drive, which no list shows, when it has one of its own.
const Drive* find_drive(int drive);

// Every drive that lists show, by letter.
const std::vector<Drive>& all_drives();

// The drive whose root holds a host path (the deepest root wins), or nullptr.
// `listed_only` leaves the program's own folder's drive out.
const Drive* drive_of_host_path(std::string_view host_path, bool listed_only = false);

// The CD-ROM extensions: how many drive letters are CD-ROM drives (0 when the
// extensions would not be installed), and whether a drive is one.
int cdrom_drive_count();
bool is_cdrom_drive(int drive);

// Reloads the table (from SONATINE_DRIVES or the mounts) and resets the
// current drive and directories; tests call it after changing the variable.
void reload_drives();
// Counts reloads, so that state kept per drive knows when to start again.
unsigned drive_table_generation();

}  // namespace platform::dos
