// Building the drive table: from the replacement text of SONATINE_DRIVES, or
// from the host's mount table. Pure functions over their inputs (the machine
// is reached only through MountProbe), so that any mount table can be tried.
//
// It does not keep the table in use (platform/dos/drives.h does).
#pragma once

#include "platform/dos/drives.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::dos {

// What the mount table does not say and the machine is asked for.
struct MountProbe {
    // Whether the block device "major:minor" is removable.
    std::function<bool(const std::string& device_number)> is_removable;
    // The label of a device ("/dev/sdb1"), empty when it has none.
    std::function<std::string(const std::string& device)> label_of;
    // Whether a mount point is a directory (not a mount of a single file).
    std::function<bool(const std::string& path)> is_directory;
};

// The probe that asks this machine (/sys/dev/block, /dev/disk/by-label, stat).
MountProbe host_mount_probe();

// Drives from the text of /proc/self/mountinfo.
std::vector<Drive> drives_from_mounts(std::string_view mountinfo, const MountProbe& probe);

// Drives from the SONATINE_DRIVES syntax (see drives.h); malformed entries
// are left out.
std::vector<Drive> drives_from_spec(std::string_view spec);

// A label as DOS keeps it: ANSI, upper case, at most 11 characters.
std::string dos_label(std::string_view host_label);

// The old UNC form of a mount source: "server:/path" and "//server/share"
// become "\\server\path" and "\\server\share".
std::string unc_name(std::string_view source);

}  // namespace platform::dos
