// The texts that mciGetErrorString gives for the codes the media services
// return; a code no one defined has none.
#pragma once

#include "platform/media.h"

namespace platform::media {

// The text of an error code, or nullptr.
const char* error_text(MCIERROR error);

}  // namespace platform::media
