// Hooks of the message loop for services that work off the loop: the media
// services learn that an audio thread finished something only when the loop
// wakes, and turn that into posted messages there.
#pragma once

#include <functional>

namespace platform::user {

// Runs every time the loop looks for work (after each host wait returns and before
// it blocks again), on the loop's thread. Returns a handle for remove_wake_handler.
int add_wake_handler(std::function<void()> handler);
void remove_wake_handler(int handle);

}  // namespace platform::user
