/*
 * Reads and writes the values kept with a window: named indexes reach fields of its record, and
 * other indexes are byte offsets into its extra bytes. Reads and writes that would pass the end of
 * those bytes return 0 and change nothing. Window procedures travel as tokens made from their
 * place in procs_, which only grows, so a token keeps its meaning for the life of this object.
 */
#include "platform/user/core/window_words.h"

#include <algorithm>
#include <cstring>

#include "platform/user/core/window_manager.h"

namespace platform::user {

namespace {

constexpr LONG kFirstToken = 0x10000;

bool fits(const Window& w, int index, int size) {
    // The sign is tested before the cast, which would turn a negative index into a huge one. With
    // 8 extra bytes a 4-byte value fits at 4 but not at 5.
    return index >= 0 && static_cast<size_t>(index) + size <= w.extra.size();
}

}  // namespace

WORD WindowWords::get_word(Window& w, int index) const {
    switch (index) {
        case GWW_ID:
            return w.id;
        case GWW_HINSTANCE:
            return w.instance;
        case GWW_HWNDPARENT:
            return w.parent ? w.parent : w.owner;
        default:
            break;
    }
    if (!fits(w, index, 2)) return 0;
    WORD v;
    // Copied bytewise because the offset may be odd, where a direct WORD access would be
    // misaligned.
    std::memcpy(&v, w.extra.data() + index, 2);
    return v;
}

WORD WindowWords::set_word(Window& w, int index, WORD value) {
    WORD old = get_word(w, index);
    switch (index) {
        case GWW_ID:
            w.id = value;
            return old;
        case GWW_HINSTANCE:
            w.instance = value;
            return old;
        case GWW_HWNDPARENT:
            // Only a window without a parent takes the new value, as its owner; a child keeps its
            // parent, which needs relinking in the window table to change.
            if (!w.parent) w.owner = value;
            return old;
        default:
            break;
    }
    if (!fits(w, index, 2)) return 0;
    std::memcpy(w.extra.data() + index, &value, 2);
    return old;
}

LONG WindowWords::get_long(Window& w, int index) {
    switch (index) {
        case GWL_STYLE:
            return static_cast<LONG>(w.style);
        case GWL_WNDPROC:
            return token_of(w.proc);
        default:
            break;
    }
    if (!fits(w, index, 4)) return 0;
    LONG v;
    std::memcpy(&v, w.extra.data() + index, 4);
    return v;
}

LONG WindowWords::set_long(Window& w, int index, LONG value) {
    switch (index) {
        case GWL_STYLE:
            return window_manager().state().set_style(w, static_cast<DWORD>(value));
        case GWL_WNDPROC: {
            WNDPROCPTR proc = proc_of(value);
            // A value that token_of never handed out leaves the present procedure in place.
            if (!proc) return 0;
            LONG old = token_of(w.proc);
            w.proc = proc;
            return old;
        }
        default:
            break;
    }
    if (!fits(w, index, 4)) return 0;
    LONG old = get_long(w, index);
    std::memcpy(w.extra.data() + index, &value, 4);
    return old;
}

LONG WindowWords::token_of(WNDPROCPTR proc) {
    if (!proc) return 0;
    auto it = std::find(procs_.begin(), procs_.end(), proc);
    // A procedure seen for the first time is appended, and later calls find it again: the first
    // gets 0x10000, the second 0x10001.
    if (it == procs_.end()) it = procs_.insert(procs_.end(), proc);
    return kFirstToken + static_cast<LONG>(it - procs_.begin());
}

WNDPROCPTR WindowWords::proc_of(LONG token) const {
    LONG i = token - kFirstToken;
    return i >= 0 && i < static_cast<LONG>(procs_.size()) ? procs_[i] : nullptr;
}

}  // namespace platform::user
