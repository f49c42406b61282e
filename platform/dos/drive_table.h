// Building the drive table: from the replacement text of SONATINE_DRIVES, or
// from the host's mount table. Pure functions over their inputs (the machine
// is reached only through MountProbe), so that any mount table can be tried.
//
// It does not keep the table in use (platform/dos/drives.h does).
#pragma once

#include "platform/dos/drive_letters.h"
#include "platform/dos/drives.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::dos {

// One line of /proc/self/mountinfo, its escapes undone.
struct MountEntry {
    std::string device_number;  // "major:minor"
    std::string mount_point;
    std::string fs_type;
    std::string source;
};

// The entries of a mount table's text. A line that is not a mount table line
// is skipped; nothing in the text can make it fail.
std::vector<MountEntry> parse_mount_table(std::string_view text);

// What the mount table does not say and the machine is asked for.
struct MountProbe {
    // Whether the block device "major:minor" is removable (or on a USB bus).
    std::function<bool(const std::string& device_number)> is_removable;
    // The label of a device ("/dev/sdb1"), empty when it has none.
    std::function<std::string(const std::string& device)> label_of;
    // The UUID of a device's file system, empty when it has none.
    std::function<std::string(const std::string& device)> uuid_of;
    // Whether a mount point is a directory (not a mount of a single file).
    std::function<bool(const std::string& path)> is_directory;
    // The names of the subdirectories of a directory (the shares that a
    // desktop's network mount shows).
    std::function<std::vector<std::string>(const std::string& path)> subdirectories;
};

struct MountDrives {
    std::vector<Drive> drives;
    std::vector<std::string> unplaced;  // mount points that found no letter
};

// The probe that asks this machine (/sys/dev/block, /dev/disk/by-label, stat).
MountProbe host_mount_probe();

// What the drive table is built from when SONATINE_DRIVES is not set: the
// text of a mount table and the probe. By default, this machine's.
struct MountSource {
    std::function<std::string()> mount_table;
    MountProbe probe;
};

// Builds later tables from `source` (an empty one stands for this machine),
// so that a test or a tool can stand for another machine; takes effect at the
// next reload_drives.
void use_mount_source(MountSource source);

// Drives from the text of /proc/self/mountinfo, with the letters they had in
// `letters` (which learns the new ones). The root file system is C:. The
// shares of the desktop's own network mounts (gvfs, kio-fuse) are remote
// drives of their own; pseudo file systems, the system's trees, containers'
// internal mounts, snap images and mounts of single files are left out.
MountDrives drives_from_mounts(std::string_view mountinfo, const MountProbe& probe, DriveLetters& letters);

// Drives from the SONATINE_DRIVES syntax (see drives.h); malformed entries
// are left out.
std::vector<Drive> drives_from_spec(std::string_view spec);

// A label as DOS keeps it: ANSI, upper case, at most 11 characters.
std::string dos_label(std::string_view host_label);

// The old UNC form of a mount source: "server:/path" and "//server/share"
// become "\\server\path" and "\\server\share". Host text (UTF-8).
std::string unc_name(std::string_view source);

// A network name as DOS keeps it: the UNC name in the ANSI code page.
std::string dos_net_name(std::string_view host_unc);

}  // namespace platform::dos
