// The pixels of each window frame drawn since the window manager last presented
// it, keyed by the frame's pixel buffer. Only window device contexts report here;
// memory contexts do not.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/gdi/region.h"

namespace platform::gdi {

class DirtyTracker {
public:
    void add(const uint32_t* frame, const Region& pixels);
    Region take(const uint32_t* frame);
    void forget(const uint32_t* frame);

private:
    std::unordered_map<const uint32_t*, Region> dirty_;
};

// What the task drew since the host was last shown it.
DirtyTracker& dirty();

}  // namespace platform::gdi
