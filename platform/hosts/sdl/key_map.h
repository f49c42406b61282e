// The keys of the desktop's keyboard as the platform's virtual-key codes (VK_*).
// Only keys that a dialog-based program reacts to are mapped; characters reach the
// program as typed text, not through this table.
#pragma once

#include <SDL2/SDL_keycode.h>

namespace platform::host::sdl {

// The virtual-key code of an SDL key, 0 for a key the platform does not know.
int virtual_key(SDL_Keycode key);

// The host's modifier bits (kModShift, kModCtrl, kModAlt) of an SDL modifier state.
int modifier_bits(Uint16 sdl_modifiers);

}  // namespace platform::host::sdl
