/*
 * Hands the kernel a fresh GdiState for the task and gives access to its parts.
 */
#include "platform/gdi/gdi_state.h"

namespace platform::gdi {

void start() { kernel::start_module(kernel::Module::gdi, std::make_unique<GdiState>()); }

ObjectTable& objects() { return kernel::state_of<GdiState>().objects; }

FontCache& fonts() {
    // Held by reference, so the cache made here stays in the task's state.
    std::unique_ptr<FontCache>& cache = kernel::state_of<GdiState>().fonts;
    if (!cache) cache = std::make_unique<FontCache>();
    return *cache;
}

DirtyTracker& dirty() { return kernel::state_of<GdiState>().dirty; }

}  // namespace platform::gdi
