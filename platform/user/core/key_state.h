// The state of the keys and mouse buttons by virtual-key code: down or up, and the
// toggle that each press flips (Caps Lock's light). GetAsyncKeyState reads the
// state as the host events arrive; GetKeyState the state as of the message last
// retrieved, which each input message carries a copy of.
#pragma once

#include <array>
#include <cstdint>

namespace platform::user {

class KeyState {
public:
    void set(int vk, bool down);
    // Shift, Ctrl and Alt as the host's modifier bits say, whatever their own
    // key events said.
    void set_modifiers(int host_modifiers);
    bool down(int vk) const { return in_range(vk) && (keys_[vk] & kDown); }
    // The GetKeyState value: the high bit while down, bit 0 the toggle.
    int value(int vk) const;

private:
    static constexpr uint8_t kDown = 0x80;
    static constexpr uint8_t kToggled = 0x01;
    static bool in_range(int vk) { return vk >= 0 && vk < 256; }
    std::array<uint8_t, 256> keys_{};
};

}  // namespace platform::user
