// What the graphics keep for a task: the table of graphics objects, the open
// fonts (fontconfig starts only when text is first drawn) and the pixels drawn
// since the host was last shown them. Each has its accessor, named for it and
// declared with its class.
#pragma once

#include <memory>

#include "platform/gdi/dirty_tracker.h"
#include "platform/gdi/font_cache.h"
#include "platform/gdi/object_table.h"
#include "platform/kernel/module_state.h"

namespace platform::gdi {

struct GdiState : kernel::ModuleState {
    static constexpr kernel::Module kModule = kernel::Module::gdi;

    ObjectTable objects;
    std::unique_ptr<FontCache> fonts;  // made on first use
    DirtyTracker dirty;
};

// Starts the graphics on the current task.
void start();

}  // namespace platform::gdi
