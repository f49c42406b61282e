/*
 * Keeps a down bit and a toggle bit per virtual key; codes outside 0 to 255 are ignored or read as
 * 0.
 */
#include "platform/user/core/key_state.h"

#include "platform/host/host.h"
#include "platform/user.h"

namespace platform::user {

void KeyState::set(int vk, bool down) {
    if (!in_range(vk)) return;
    uint8_t& k = keys_[vk];
    // Only a change from up to down flips the toggle, so auto-repeat leaves it alone.
    if (down && !(k & kDown)) k ^= kToggled;
    k = down ? (k | kDown) : (k & ~kDown);
}

void KeyState::set_modifiers(int m) {
    set(VK_SHIFT, (m & host::kModShift) != 0);
    set(VK_CONTROL, (m & host::kModCtrl) != 0);
    set(VK_MENU, (m & host::kModAlt) != 0);
}

int KeyState::value(int vk) const {
    if (!in_range(vk)) return 0;
    int v = 0;
    // Sign-extended, so a held key's value is negative.
    if (keys_[vk] & kDown) v |= static_cast<int16_t>(0x8000);
    if (keys_[vk] & kToggled) v |= 1;
    return v;
}

}  // namespace platform::user
