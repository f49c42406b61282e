// The network shares that a desktop's file manager has opened, read from the
// folders of its FUSE mount: gvfs names each share's folder
// "smb-share:server=nas,share=music" (values URI-escaped), kio-fuse nests them
// as "smb/nas/music". Each share becomes a drive of its own with the UNC name
// of the share.
//
// It does not read the mount table or give letters (drive_table.h does); the
// folders come from MountProbe, so any layout can be tried.
#pragma once

#include "platform/dos/drive_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform::dos {

struct DesktopShare {
    std::string root;     // the share's folder
    std::string unc;      // \\server\share, host text
    bool device = false;  // a phone or camera (MTP, PTP), not a network share
};

// Whether a mount table entry is a desktop's mount of network shares.
bool is_desktop_share_mount(const MountEntry& mount);

// The shares shown inside such a mount.
std::vector<DesktopShare> desktop_shares(const MountEntry& mount, const MountProbe& probe);

// The share of one gvfs folder name; false for a name that names none.
bool gvfs_share(std::string_view folder_name, DesktopShare& share);

}  // namespace platform::dos
