/*
 * Ties a task's dropped files and media keys to its ShellState, whose two input hooks are added in
 * its constructor and removed in its destructor.
 */
#include "platform/shellapi/shellapi_state.h"

#include <memory>

#include "platform/user/core/loop_hooks.h"

namespace platform::shellapi {

ShellState::ShellState()
    : drop_hook_(user::add_drop_handler(
          [this](host::NativeWindow native, POINT content, const std::vector<std::string>& host_paths) {
              drops.drop_at(native, content, host_paths);
          })),
      media_key_hook_(user::add_media_key_handler([this](WPARAM vk) { media_session.media_key(vk); })) {}

ShellState::~ShellState() {
    // Both hooks captured this, so they must go before drops and media_session are destroyed,
    // right after this body.
    user::remove_media_key_handler(media_key_hook_);
    user::remove_drop_handler(drop_hook_);
}

void start() { kernel::start_module(kernel::Module::shellapi, std::make_unique<ShellState>()); }

DropTable& drops() { return kernel::state_of<ShellState>().drops; }

MediaSession& media_session() { return kernel::state_of<ShellState>().media_session; }

}  // namespace platform::shellapi
