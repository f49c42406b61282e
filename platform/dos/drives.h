// The drive table: which drive letters exist, the host directory each stands
// for, its kind, volume label and (for remote drives) network name.
//
// By default the table comes from the host's mounted file systems
// (/proc/self/mountinfo): the root file system is C:, removable block devices
// take A: and B: when free, every other real file system follows from D: in
// order of mount point. Pseudo file systems (proc, sysfs, cgroup, devpts, ...),
// snap images and mounts of single files are left out.
//
// The environment variable SONATINE_DRIVES replaces the whole table. It holds
// entries separated by ';', each
//     LETTER=HOSTDIR[:KIND[:LABEL[:NETNAME]]]
// with KIND one of removable, fixed, remote, cdrom, ramdisk (default fixed),
// LABEL the volume label (cut to 11 characters, upper-cased) and NETNAME the
// network name of a remote drive as the program sees it (\\server\share).
// Example: C=/home/me:fixed:MYDISK;D=/tmp/x:ramdisk;F=/net:remote::\\srv\music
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
    int number = 0;           // 0 = A:
    std::string root;         // host directory, no trailing '/' (except "/")
    DriveKind kind = DriveKind::fixed;
    std::string label;        // at most 11 characters, upper case; may be empty
    std::string net_name;     // \\server\share for remote drives
    std::string device;       // host block device, when known (for the first-sector read)
};

// The drive table in use: loaded on first use, replaced by reload_drives.
struct LoadedDrives {
    bool loaded = false;
    unsigned generation = 0;
    std::vector<Drive> drives;
};

// The GetDriveType value of a drive (0 = A:): DRIVE_NO_ROOT_DIR for a letter
// with no drive, CD-ROM drives as DRIVE_REMOTE and RAM disks as DRIVE_FIXED.
UINT drive_type(int drive);

// The drive of a number (0 = A:), or nullptr.
const Drive* find_drive(int drive);

// Every drive, by letter.
const std::vector<Drive>& all_drives();

// The drive whose root holds a host path (the deepest root wins), or nullptr.
const Drive* drive_of_host_path(std::string_view host_path);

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
