// The media services of the running program: one engine and device table over
// the installed host's sound devices, with notices posted as MM_MCINOTIFY and
// ended plays picked up each time the message loop wakes. The task holds one for
// its host and closes it, devices and all, before another host is installed.
#pragma once

#include "platform/host/host.h"
#include "platform/media/engine/audio_engine.h"
#include "platform/media/control/media_control.h"

namespace platform::media {

class MediaService {
public:
    explicit MediaService(const host::Host& host);
    ~MediaService();
    MediaService(const MediaService&) = delete;
    MediaService& operator=(const MediaService&) = delete;

    MediaControl& control() { return control_; }

private:
    AudioEngine engine_;
    MediaControl control_;
    int wake_handler_;
};

MediaControl& media_service();

}  // namespace platform::media
