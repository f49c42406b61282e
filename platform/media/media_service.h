// The media services of the running program: one engine and device table over
// the installed host's sound devices, with notices posted as MM_MCINOTIFY and
// ended plays picked up each time the message loop wakes. A new host (each
// test installs its own) gets a fresh service; the old one's devices close.
#pragma once

#include "platform/media/media_control.h"

namespace platform::media {

MediaControl& media_service();

}  // namespace platform::media
