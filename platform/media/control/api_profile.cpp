// GetProfileString of the platform's API, over the media-extension table.
#include "platform/media.h"
#include "platform/media/control/media_extensions.h"

int GetProfileString(LPCSTR section, LPCSTR key, LPCSTR fallback, LPSTR buffer, int size) {
    return platform::media::copy_profile_string(section, key, fallback, buffer, size);
}
