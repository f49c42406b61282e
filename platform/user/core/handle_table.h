// A table of 16-bit handles for the window manager's objects (windows, cursors,
// icons). Handles are never 0 and are handed out in increasing order, wrapping
// round past the top, so a freed handle is not reused until the rest of the range
// has gone by: a stale handle of a destroyed window finds nothing for a long time.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

namespace platform::user {

template <typename T>
class HandleTable {
public:
    explicit HandleTable(uint16_t first) : first_(first), next_(first) {}

    // 0 when every handle of the range is in use.
    uint16_t add(std::shared_ptr<T> item) {
        for (uint32_t tries = 0; tries < 0x10000u - first_; ++tries) {
            uint16_t handle = next_;
            next_ = next_ == 0xFFFF ? first_ : static_cast<uint16_t>(next_ + 1);
            if (handle != 0 && !items_.count(handle)) {
                items_.emplace(handle, std::move(item));
                return handle;
            }
        }
        return 0;
    }
    T* find(uint16_t handle) const {
        auto it = items_.find(handle);
        return it == items_.end() ? nullptr : it->second.get();
    }
    std::shared_ptr<T> hold(uint16_t handle) const {
        auto it = items_.find(handle);
        return it == items_.end() ? nullptr : it->second;
    }
    void remove(uint16_t handle) { items_.erase(handle); }
    void clear() { items_.clear(); }
    const std::map<uint16_t, std::shared_ptr<T>>& items() const { return items_; }

private:
    uint16_t first_;
    uint16_t next_;
    std::map<uint16_t, std::shared_ptr<T>> items_;
};

}  // namespace platform::user
