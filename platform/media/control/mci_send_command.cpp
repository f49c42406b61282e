// mciSendCommand of the platform's API: forwards to the media service.
#include "platform/media.h"
#include "platform/media/control/media_service.h"

MCIERROR mciSendCommand(MCIDEVICEID device, UINT command, DWORD flags, LPVOID parms) {
    return platform::media::control().send(device, command, flags, parms);
}
