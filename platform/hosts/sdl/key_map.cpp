/*
 * Translates SDL key codes and modifier states by pure functions over a constant table, with no
 * state kept between calls.
 */
#include "platform/hosts/sdl/key_map.h"

#include <array>
#include <utility>

#include "platform/host/host.h"
#include "platform/types.h"

namespace platform::host::sdl {

namespace {

// Several SDL keys may share one code: left and right Shift both give VK_SHIFT, and the keypad's
// Enter gives VK_RETURN. The array's size is written out, so it grows with each added row.
constexpr std::array<std::pair<SDL_Keycode, int>, 27> kNamedKeys = {{
    {SDLK_BACKSPACE, VK_BACK},
    {SDLK_TAB, VK_TAB},
    {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN},
    {SDLK_ESCAPE, VK_ESCAPE},
    {SDLK_SPACE, VK_SPACE},
    {SDLK_PAGEUP, VK_PRIOR},
    {SDLK_PAGEDOWN, VK_NEXT},
    {SDLK_END, VK_END},
    {SDLK_HOME, VK_HOME},
    {SDLK_LEFT, VK_LEFT},
    {SDLK_UP, VK_UP},
    {SDLK_RIGHT, VK_RIGHT},
    {SDLK_DOWN, VK_DOWN},
    {SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, VK_DELETE},
    {SDLK_LSHIFT, VK_SHIFT},
    {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},
    {SDLK_RCTRL, VK_CONTROL},
    {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},
    {SDLK_PAUSE, VK_PAUSE},
    {SDLK_CAPSLOCK, VK_CAPITAL},
    {SDLK_AUDIOPLAY, VK_MEDIA_PLAY_PAUSE},
    {SDLK_AUDIOSTOP, VK_MEDIA_STOP},
    {SDLK_AUDIONEXT, VK_MEDIA_NEXT_TRACK},
}};

}  // namespace

int virtual_key(SDL_Keycode key) {
    // Letters, digits and F1 to F12 are consecutive in both sets, so an offset is enough: SDLK_c
    // is 2 past SDLK_a and gives 'A' + 2, which is 'C'. SDL's letter codes are lower case,
    // virtual-key codes upper case.
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return VK_F1 + (key - SDLK_F1);
    for (const auto& [sdl_key, vk] : kNamedKeys) {
        if (sdl_key == key) return vk;
    }
    return 0;
}

// Each KMOD mask covers the left and the right key, so either sets the bit. Other state is
// dropped: left Ctrl with Num Lock on gives kModCtrl alone.
int modifier_bits(Uint16 sdl_modifiers) {
    int bits = 0;
    if (sdl_modifiers & KMOD_SHIFT) bits |= kModShift;
    if (sdl_modifiers & KMOD_CTRL) bits |= kModCtrl;
    if (sdl_modifiers & KMOD_ALT) bits |= kModAlt;
    return bits;
}

}  // namespace platform::host::sdl
