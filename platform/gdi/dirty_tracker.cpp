/*
 * Gathers changed pixels under each frame's pixel pointer until take hands them over or forget
 * drops them.
 */
#include "platform/gdi/dirty_tracker.h"

namespace platform::gdi {

void DirtyTracker::add(const uint32_t* frame, const Region& pixels) {
    if (pixels.empty()) return;
    dirty_[frame].add(pixels);
}

Region DirtyTracker::take(const uint32_t* frame) {
    auto it = dirty_.find(frame);
    if (it == dirty_.end()) return {};
    Region taken = std::move(it->second);
    // The region is moved out first, since erasing destroys the entry.
    dirty_.erase(it);
    return taken;
}

void DirtyTracker::forget(const uint32_t* frame) { dirty_.erase(frame); }

}  // namespace platform::gdi
