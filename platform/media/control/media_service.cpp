/*
 * Builds the engine, the control over it and then the wake handler, so that a wake finds a
 * complete control to poll; the destructor removes the handler before either is destroyed.
 */
#include "platform/media/control/media_service.h"

#include "platform/media.h"
#include "platform/user.h"
#include "platform/user/core/loop_hooks.h"

namespace platform::media {

MediaService::MediaService(const host::Host& host)
    : engine_(host.audio_out, host.audio_in,
              [events = host.events] {
                  // The host may have no events object, and then nothing is woken.
                  if (events) events->wake();
              }),
      control_(engine_, [](HWND window, WPARAM code,
                           MCIDEVICEID device) { PostMessage(window, MM_MCINOTIFY, code, MAKELONG(device, 0)); }),
      wake_handler_(user::add_wake_handler([this] { control_.poll(); })) {}

MediaService::~MediaService() { user::remove_wake_handler(wake_handler_); }

}  // namespace platform::media
