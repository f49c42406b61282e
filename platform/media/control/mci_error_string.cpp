// mciGetErrorString of the platform's API: copies the code's text, cut to the buffer.
#include <algorithm>
#include <cstring>

#include "platform/media.h"
#include "platform/media/control/error_text.h"

BOOL mciGetErrorString(MCIERROR error, LPSTR buffer, UINT size) {
    const char* text = platform::media::error_text(error);
    if (buffer && size > 0) {
        size_t n = text ? std::min<size_t>(std::strlen(text), size - 1) : 0;
        std::memcpy(buffer, text ? text : "", n);
        buffer[n] = '\0';
    }
    return text ? TRUE : FALSE;
}
