/*
 * Turns DOS paths into host paths and hands them to the C library, after checks that the host
 * itself would not make.
 */
#include "platform/dos/file_operations.h"

#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "platform/dos/drives.h"
#include "platform/dos/paths.h"

namespace platform::dos {

bool rename_file(std::string_view from, std::string_view to) {
    std::string host_from;
    std::string host_to;
    if (!to_host_path(from, host_from) || !to_host_path(to, host_to)) return false;
    // DOS renames within one drive only, even where the host could move further.
    const Drive* drive_from = drive_of_host_path(host_from);
    // Both lookups point into the same table, so equal pointers mean the same drive.
    if (!drive_from || drive_from != drive_of_host_path(host_to)) return false;
    return std::rename(host_from.c_str(), host_to.c_str()) == 0;
}

bool remove_file(std::string_view path) {
    std::string host;
    if (!to_host_path(path, host)) return false;
    struct stat info {};
    // std::remove would also delete an empty directory, so directories are refused first.
    if (stat(host.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return false;
    return std::remove(host.c_str()) == 0;
}

}  // namespace platform::dos
