// The media control functions of the platform's API, forwarding to the service.
#include "platform/media.h"

#include <algorithm>
#include <cstring>

#include "platform/media/error_text.h"
#include "platform/media/media_service.h"

// Plain API entry points over the media code: commands go unchanged to the current task's device
// table, and error texts are copied into the caller's buffer.
MCIERROR mciSendCommand(MCIDEVICEID device, UINT command, DWORD flags, LPVOID parms)
{
    return platform::media::media_service().send(device, command, flags, parms);
}

BOOL mciGetErrorString(MCIERROR error, LPSTR buffer, UINT size)
{
    const char* text = platform::media::error_text(error);
    if (buffer && size > 0) {
        // One byte is kept for the terminator, so size 5 takes at most four characters; a code
        // without text gives an empty string.
        size_t n = text ? std::min<size_t>(std::strlen(text), size - 1) : 0;
        std::memcpy(buffer, text ? text : "", n);
        buffer[n] = '\0';
    }
    return text ? TRUE : FALSE;
}
