/*
 * Answers WNetGetConnection from the drive table, checking the pointers, the form of the local
 * name and the drive before it copies a name that fits whole.
 */
#include "platform/user/core/wnet.h"

#include "platform/dos/drives.h"
#include "platform/user.h"

#include <cctype>
#include <cstring>

namespace platform::user {

UINT net_connection(std::string_view local_name, char* remote, UINT* size) {
    if (!remote || !size) return WN_BAD_POINTER;
    if (local_name.size() != 2 || local_name[1] != ':' || !std::isalpha(static_cast<unsigned char>(local_name[0]))) {
        return WN_BAD_LOCALNAME;
    }
    // Drives are numbered from 0 for A, so "c:" looks up drive 2.
    const dos::Drive* drive = dos::find_drive(std::toupper(static_cast<unsigned char>(local_name[0])) - 'A');
    if (!drive) return WN_BAD_LOCALNAME;
    if (drive->kind != dos::DriveKind::remote || drive->net_name.empty()) return WN_NOT_CONNECTED;
    // One byte more for the terminating zero: a name of 9 characters needs a buffer of 10.
    const std::size_t needed = drive->net_name.size() + 1;
    if (needed > *size) {
        *size = static_cast<UINT>(needed);
        return WN_MORE_DATA;
    }
    std::memcpy(remote, drive->net_name.c_str(), needed);
    *size = static_cast<UINT>(needed);
    return WN_SUCCESS;
}

}  // namespace platform::user

UINT WNetGetConnection(LPCSTR localName, LPSTR remoteName, UINT* size) {
    // A string_view cannot be built from a null pointer, hence the substitute.
    return platform::user::net_connection(localName ? localName : "", remoteName, size);
}
