/*
 * Stores each object in the slot whose number is its handle, so a lookup is a plain index. add()
 * searches for a free slot from a moving cursor, and remove() empties one. Stock objects and the
 * default bitmap are made on the first request, marked as stock, put in through the same add(),
 * and their handles remembered for later calls.
 */
#include "platform/gdi/object_table.h"

#include <cstdio>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/brush.h"
#include "platform/gdi/font_object.h"
#include "platform/gdi/pen.h"

namespace platform::gdi {

namespace {

// One slot for each 16-bit value, which is why find() and remove() need no range check.
constexpr size_t kSlots = 0x10000;
constexpr int kStockCount = SYSTEM_FIXED_FONT + 1;

// By the LOGFONT convention a positive height is that of the character cell and a negative one
// that of the characters themselves.
LOGFONT stock_font(int height, int weight, BYTE pitch, const char* face) {
    LOGFONT f{};
    f.lfHeight = height;
    f.lfWeight = weight;
    f.lfCharSet = ANSI_CHARSET;
    f.lfPitchAndFamily = pitch;
    // Cuts a long name to fit the field and still ends it with a zero.
    std::snprintf(f.lfFaceName, sizeof f.lfFaceName, "%s", face);
    return f;
}

// The stock objects by index; a null result leaves the index unused.
std::unique_ptr<GdiObject> make_stock(int index) {
    switch (index) {
        case WHITE_BRUSH:
            return std::make_unique<Brush>(Brush::solid(RGB(255, 255, 255)));
        case LTGRAY_BRUSH:
            return std::make_unique<Brush>(Brush::solid(RGB(192, 192, 192)));
        case GRAY_BRUSH:
            return std::make_unique<Brush>(Brush::solid(RGB(128, 128, 128)));
        case DKGRAY_BRUSH:
            return std::make_unique<Brush>(Brush::solid(RGB(64, 64, 64)));
        case BLACK_BRUSH:
            return std::make_unique<Brush>(Brush::solid(RGB(0, 0, 0)));
        case NULL_BRUSH:
            return std::make_unique<Brush>(Brush::null());
        case WHITE_PEN:
            return std::make_unique<Pen>(PS_SOLID, 1, RGB(255, 255, 255));
        case BLACK_PEN:
            return std::make_unique<Pen>(PS_SOLID, 1, RGB(0, 0, 0));
        case NULL_PEN:
            return std::make_unique<Pen>(PS_NULL, 1, 0);
        // The classic system font: a bold sans-serif in a 16-pixel cell.
        case SYSTEM_FONT:
        // Indexes that share a case still get an object each, because stock() remembers handles by
        // index.
        case DEVICE_DEFAULT_FONT:
            return std::make_unique<FontObject>(stock_font(16, FW_BOLD, VARIABLE_PITCH | FF_SWISS, "System"));
        case ANSI_VAR_FONT:
            return std::make_unique<FontObject>(
                stock_font(-FontObject::points_to_pixels(8), FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif"));
        case ANSI_FIXED_FONT:
        case OEM_FIXED_FONT:
        case SYSTEM_FIXED_FONT:
            return std::make_unique<FontObject>(
                stock_font(-FontObject::points_to_pixels(9), FW_NORMAL, FIXED_PITCH, "Courier New"));
        default:
            return nullptr;
    }
}

}  // namespace

ObjectTable::ObjectTable() : slots_(kSlots), stock_(kStockCount, 0) {}

// Tries each of the 65280 usable slots at most once. If all are taken, the object is destroyed on
// return, as the table never took it over.
HANDLE ObjectTable::add(std::unique_ptr<GdiObject> object) {
    // Handles run on before they are reused, so a stale handle rarely names a new object.
    for (size_t tries = 0; tries < kSlots - kFirstHandle; ++tries) {
        const HANDLE h = next_;
        // After 0xFFFF the cursor goes back to 0x0100, so neither 0 nor a low handle is ever given
        // out.
        next_ = static_cast<HANDLE>(next_ == 0xFFFF ? kFirstHandle : next_ + 1);
        if (!slots_[h]) {
            slots_[h] = std::move(object);
            return h;
        }
    }
    return 0;
}

GdiObject* ObjectTable::find(HANDLE handle) const { return handle ? slots_[handle].get() : nullptr; }

void ObjectTable::remove(HANDLE handle) {
    if (!handle) return;
    // The slot is emptied before the object is destroyed at the end of the scope, so a lookup
    // during destruction finds nothing. Stock and selected objects are not checked for here; that
    // is up to the caller.
    std::unique_ptr<GdiObject> gone = std::move(slots_[handle]);
}

HANDLE ObjectTable::stock(int index) {
    if (index < 0 || index >= kStockCount) return 0;
    if (!stock_[index]) {
        std::unique_ptr<GdiObject> object = make_stock(index);
        if (!object) return 0;
        object->make_stock();
        // If the table is full this stores 0, and the next call tries again.
        stock_[index] = add(std::move(object));
    }
    return stock_[index];
}

HANDLE ObjectTable::default_bitmap() {
    if (!default_bitmap_) {
        auto bitmap = std::make_unique<Bitmap>(1, 1, 1);
        bitmap->make_stock();
        default_bitmap_ = add(std::move(bitmap));
    }
    return default_bitmap_;
}

}  // namespace platform::gdi
