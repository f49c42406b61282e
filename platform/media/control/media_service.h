// The media services of the running program: one engine and device table over
// the installed host's sound devices, with notices posted as MM_MCINOTIFY and
// ended plays picked up each time the message loop wakes. The task holds one for
// its host (media_state.h).
#pragma once

#include "platform/host/host.h"
#include "platform/media/control/media_control.h"
#include "platform/media/engine/audio_engine.h"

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

// The device table and command dispatcher of the task's media services
// (media_state.h), made on first use over the installed host.
MediaControl& control();

}  // namespace platform::media
