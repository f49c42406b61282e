#include "platform/user/core/window_hooks.h"

#include <vector>

#include "platform/user/core/window_manager.h"

namespace platform::user {

int WindowHooks::add(std::function<void(const WindowNote&)> listener) {
    int handle = next_++;
    listeners_[handle] = std::move(listener);
    return handle;
}

void WindowHooks::remove(int handle) { listeners_.erase(handle); }

void WindowHooks::note(const WindowNote& note) const {
    if (listeners_.empty()) return;
    // A listener may remove itself (or another) while it runs. The one there
    // usually is, the accessibility bridge, is called without a list made for it:
    // a list box filled with a directory notes every item.
    if (listeners_.size() == 1) {
        const auto listener = listeners_.begin()->second;
        listener(note);
        return;
    }
    std::vector<std::function<void(const WindowNote&)>> listeners;
    for (const auto& [handle, listener] : listeners_) listeners.push_back(listener);
    for (const auto& listener : listeners) listener(note);
}

void note_window(const WindowNote& note) { window_manager().hooks().note(note); }

int add_window_hook(std::function<void(const WindowNote&)> listener) {
    return window_manager().hooks().add(std::move(listener));
}

void remove_window_hook(int handle) { window_manager().hooks().remove(handle); }

}  // namespace platform::user
