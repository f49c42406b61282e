// The sdl host's pure conversions: the scale factor, screen pixels back to logical
// ones, and keys to virtual-key codes.
#include <gtest/gtest.h>

#include <SDL2/SDL_keyboard.h>

#include "platform/host/host.h"
#include "platform/hosts/sdl/display_scale.h"
#include "platform/hosts/sdl/key_map.h"
#include "platform/user.h"

namespace platform::host::sdl {
namespace {

TEST(DisplayScale, ChoosesFromDpiUnlessOverridden) {
    struct Case {
        // Null means that no override is given. An override that is empty, out of range ("0", "4")
        // or not purely a number ("2x", "two") is ignored, and the dpi decides.
        const char* override_text;
        float dpi;
        int expected;
    };
    // The dpi is taken relative to 96 and rounded to the nearest whole scale, then held within 1
    // to 3: 120 / 96 = 1.25 gives 1, 144 / 96 = 1.5 gives 2, and 600 / 96 = 6.25 gives 3. Zero and
    // negative dpi give 1.
    const Case cases[] = {
        {nullptr, 96.0f, 1},  {nullptr, 120.0f, 1}, {nullptr, 144.0f, 2}, {nullptr, 192.0f, 2},
        {nullptr, 288.0f, 3}, {nullptr, 600.0f, 3}, {nullptr, 0.0f, 1},   {nullptr, -5.0f, 1},
        {nullptr, 40.0f, 1},  {"", 192.0f, 2},      {"1", 192.0f, 1},     {"3", 96.0f, 3},
        {"0", 192.0f, 2},     {"4", 96.0f, 1},      {"2x", 96.0f, 1},     {"two", 288.0f, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(choose_scale(c.override_text, c.dpi), c.expected)
            << "override " << (c.override_text ? c.override_text : "(none)") << ", dpi " << c.dpi;
    }
}

TEST(DisplayScale, ScreenPixelsRoundDownToLogical) {
    struct Case {
        int screen, scale, expected;
    };
    // Negative positions must round down too, where C++ division rounds toward zero: -1 / 2 would
    // be 0, but the pixel left of the origin belongs to logical -1. With plain division, logical
    // pixel 0 would also take in the pixels just before it.
    const Case cases[] = {{0, 1, 0},   {7, 1, 7},   {5, 2, 2},   {6, 2, 3},   {8, 3, 2},
                          {-1, 2, -1}, {-2, 2, -1}, {-3, 2, -2}, {-1, 3, -1}, {-4, 3, -2}};
    for (const Case& c : cases) {
        EXPECT_EQ(to_logical(c.screen, c.scale), c.expected) << c.screen << " / " << c.scale;
    }
}

TEST(KeyMap, KeysBecomeVirtualKeys) {
    struct Case {
        SDL_Keycode key;
        int expected;
    };
    // SDL's letter keycodes are the lowercase characters while virtual keys use the uppercase
    // ones, so SDLK_a must become 'A'. Left and right modifiers share one code, as do the two
    // Enter keys. A result of 0 means that the key has no virtual key here; the function keys stop
    // at F12.
    const Case cases[] = {
        {SDLK_a, 'A'},
        {SDLK_m, 'M'},
        {SDLK_z, 'Z'},
        {SDLK_0, '0'},
        {SDLK_9, '9'},
        {SDLK_F1, VK_F1},
        {SDLK_F4, VK_F4},
        {SDLK_F10, VK_F10},
        {SDLK_F12, VK_F1 + 11},
        {SDLK_RETURN, VK_RETURN},
        {SDLK_KP_ENTER, VK_RETURN},
        {SDLK_ESCAPE, VK_ESCAPE},
        {SDLK_BACKSPACE, VK_BACK},
        {SDLK_TAB, VK_TAB},
        {SDLK_SPACE, VK_SPACE},
        {SDLK_PAGEUP, VK_PRIOR},
        {SDLK_PAGEDOWN, VK_NEXT},
        {SDLK_HOME, VK_HOME},
        {SDLK_END, VK_END},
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
        {SDLK_AUDIOPLAY, VK_MEDIA_PLAY_PAUSE},
        {SDLK_AUDIOSTOP, VK_MEDIA_STOP},
        {SDLK_AUDIONEXT, VK_MEDIA_NEXT_TRACK},
        // Keys that only type characters, and keys the platform does not know.
        {SDLK_SEMICOLON, 0},
        {SDLK_F13, 0},
        {SDLK_UNKNOWN, 0},
        {SDLK_LGUI, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(virtual_key(c.key), c.expected) << SDL_GetKeyName(c.key);
    }
}

TEST(KeyMap, ModifiersOfEitherSideCount) {
    struct Case {
        Uint16 sdl;
        int expected;
    };
    // SDL has separate bits for the left and right key, and either one sets the platform's single
    // bit. Num Lock, Caps Lock and the GUI key must add nothing, or a shortcut would fail to match
    // while a lock is on.
    const Case cases[] = {
        {KMOD_NONE, 0},
        {KMOD_LSHIFT, kModShift},
        {KMOD_RSHIFT, kModShift},
        {KMOD_RCTRL | KMOD_LALT, kModCtrl | kModAlt},
        {KMOD_LSHIFT | KMOD_LCTRL | KMOD_RALT, kModShift | kModCtrl | kModAlt},
        {KMOD_NUM | KMOD_CAPS | KMOD_LGUI, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(modifier_bits(c.sdl), c.expected) << std::hex << c.sdl;
    }
}

}  // namespace
}  // namespace platform::host::sdl
