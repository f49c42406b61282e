// Hooks of the message loop for the services above the window manager: the
// media services learn that an audio thread finished something only when the
// loop wakes, and turn that into posted messages there; the shell API takes the
// files the desktop drops and the keyboard's media keys. Each handler runs on the
// loop's thread; each add returns a handle for its remove.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/host/host.h"
#include "platform/types.h"

namespace platform::user {

// Runs every time the loop looks for work (after each host wait returns and before
// it blocks again), on the loop's thread. Returns a handle for remove_wake_handler.
int add_wake_handler(std::function<void()> handler);
void remove_wake_handler(int handle);

// Host files dropped at a point of a host window's content.
using DropHandler = std::function<void(host::NativeWindow, POINT content, const std::vector<std::string>& host_paths)>;
int add_drop_handler(DropHandler handler);
void remove_drop_handler(int handle);

// A media key (VK_MEDIA_*) pressed while a window of the task has the focus.
using MediaKeyHandler = std::function<void(WPARAM vk)>;
int add_media_key_handler(MediaKeyHandler handler);
void remove_media_key_handler(int handle);

}  // namespace platform::user
