// The graphics handle table: 16-bit handles for device contexts, bitmaps,
// brushes, pens and fonts, and the stock objects, made on first use.
// It owns the objects; it does not know what selecting or drawing means.
#pragma once

#include <memory>
#include <vector>

#include "platform/gdi/gdi_object.h"
#include "platform/types.h"

namespace platform::gdi {

class ObjectTable {
public:
    ObjectTable();

    HANDLE add(std::unique_ptr<GdiObject> object);  // 0 when the table is full
    GdiObject* find(HANDLE handle) const;
    template <class T>
    T* find_as(HANDLE handle) const {
        GdiObject* object = find(handle);
        return object && object->kind() == T::kKind ? static_cast<T*>(object) : nullptr;
    }
    void remove(HANDLE handle);

    HANDLE stock(int index);  // 0 for an index that names no stock object
    HANDLE default_bitmap();  // the 1-by-1 monochrome bitmap of fresh memory contexts

private:
    std::vector<std::unique_ptr<GdiObject>> slots_;
    std::vector<HANDLE> stock_;
    HANDLE default_bitmap_ = 0;
    // Handles below this are never given out: a class background below 22 is a
    // system colour plus one, so a brush must never have such a value.
    static constexpr HANDLE kFirstHandle = 0x0100;
    HANDLE next_ = kFirstHandle;
};

// The task's table.
ObjectTable& objects();

}  // namespace platform::gdi
