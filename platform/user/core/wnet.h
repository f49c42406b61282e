// Network names of redirected drives (WNetGetConnection): the network name
// of a remote drive of the drive table, in the old UNC form \\server\share.
// CD-ROM drives, though reported as remote, have no network name.
#pragma once

#include "platform/types.h"

#include <string_view>

namespace platform::user {

// Copies the network name of `local_name` ("x:") into `remote` of `*size`
// bytes; WN_MORE_DATA with the size needed in *size when it does not fit.
UINT net_connection(std::string_view local_name, char* remote, UINT* size);

}  // namespace platform::user
