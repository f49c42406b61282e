/*
 * Finds objects by handle in the table that objects() returns, then acts on them; the functions
 * here keep no state of their own. A handle that names nothing, or an object of the wrong kind,
 * gives 0, null or false. The create functions pass ownership of the new object to the table and
 * return its handle, which is 0 when the table is full. Deleting destroys the object, so pointers
 * got from dc() or a lookup end there.
 */
#include "platform/gdi/object_manager.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/brush.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/font_object.h"
#include "platform/gdi/object_table.h"
#include "platform/gdi/pen.h"

namespace platform::gdi {

namespace {

// A null buffer asks for the size of the record. Otherwise the copy is cut to the smaller of the
// two sizes: with size 10 and a 24-byte record, the first 10 bytes are copied and 10 is returned.
// A zero or negative size copies nothing.
template <class T>
int copy_out(const T& record, int size, void* buffer) {
    if (!buffer) return static_cast<int>(sizeof(T));
    const int n = std::min(size, static_cast<int>(sizeof(T)));
    if (n <= 0) return 0;
    std::memcpy(buffer, &record, static_cast<size_t>(n));
    return n;
}

// Gives one plane because create_bitmap folds planes into the depth. The bits pointer is null;
// pixels are read through get_bitmap_bits.
BITMAP describe_bitmap(const Bitmap& b) {
    return {0, b.width(), b.height(), b.width_bytes(), 1, static_cast<BYTE>(b.bits()), nullptr};
}

}  // namespace

DeviceContext* ObjectManager::dc(HDC hdc) { return objects().find_as<DeviceContext>(hdc); }

HDC ObjectManager::create_memory_dc() { return objects().add(DeviceContext::for_memory()); }

bool ObjectManager::delete_dc(HDC hdc) {
    DeviceContext* context = dc(hdc);
    if (!context) return false;
    // Must come before remove(), which destroys the context and leaves this pointer dangling.
    context->release();
    objects().remove(hdc);
    return true;
}

HGDIOBJ ObjectManager::select(HDC hdc, HGDIOBJ object) {
    DeviceContext* context = dc(hdc);
    return context ? context->select(object) : 0;
}

bool ObjectManager::delete_object(HGDIOBJ handle) {
    GdiObject* object = objects().find(handle);
    // Contexts are refused here because delete_dc has to release them first.
    if (!object || object->kind() == ObjectKind::DeviceContext) return false;
    // Reports success but keeps the object, since the table goes on handing out the same stock
    // handle.
    if (object->is_stock()) return true;
    if (object->is_selected()) return false;
    objects().remove(handle);
    return true;
}

int ObjectManager::describe(HGDIOBJ handle, int size, void* buffer) {
    const ObjectTable& table = objects();
    if (const Bitmap* b = table.find_as<Bitmap>(handle)) return copy_out(describe_bitmap(*b), size, buffer);
    if (const Brush* b = table.find_as<Brush>(handle)) return copy_out(b->logical(), size, buffer);
    if (const FontObject* f = table.find_as<FontObject>(handle)) return copy_out(f->logical(), size, buffer);
    return 0;
}

HBITMAP ObjectManager::create_bitmap(int width, int height, UINT planes, UINT bits_per_pixel, const void* bits) {
    // Planes multiply into one depth: 4 planes of 1 bit become depth 4, while 1 plane of 8 bits
    // gives 8 and is refused.
    const int depth = static_cast<int>(planes * bits_per_pixel);
    if (width <= 0 || height <= 0 || (depth != 1 && depth != 4 && depth != 32)) return 0;
    auto bitmap = std::make_unique<Bitmap>(width, height, depth);
    // The full size is passed on, so the caller's buffer must hold width_bytes() * height bytes.
    if (bits) bitmap->set_bits(static_cast<long>(bitmap->width_bytes()) * height, bits);
    return objects().add(std::move(bitmap));
}

HBITMAP ObjectManager::create_compatible_bitmap(HDC hdc, int width, int height) {
    const DeviceContext* context = dc(hdc);
    if (!context) return 0;
    // A zero size gives the smallest bitmap there is: one monochrome pixel.
    if (width <= 0 || height <= 0) return create_bitmap(1, 1, 1, 1, nullptr);
    return create_bitmap(width, height, 1, static_cast<UINT>(context->compatible_bits()), nullptr);
}

LONG ObjectManager::get_bitmap_bits(HBITMAP handle, LONG size, void* bits) {
    const Bitmap* b = objects().find_as<Bitmap>(handle);
    return b && bits ? b->get_bits(size, bits) : 0;
}

LONG ObjectManager::set_bitmap_bits(HBITMAP handle, DWORD size, const void* bits) {
    Bitmap* b = objects().find_as<Bitmap>(handle);
    return b && bits ? b->set_bits(static_cast<long>(size), bits) : 0;
}

HBRUSH ObjectManager::create_solid_brush(COLORREF colour) {
    return objects().add(std::make_unique<Brush>(Brush::solid(colour)));
}

HBRUSH ObjectManager::create_pattern_brush(HBITMAP handle) {
    Bitmap* b = objects().find_as<Bitmap>(handle);
    return b ? objects().add(std::make_unique<Brush>(Brush::pattern(*b))) : 0;
}

HPEN ObjectManager::create_pen(int style, int width, COLORREF colour) {
    return objects().add(std::make_unique<Pen>(style, width, colour));
}

HFONT ObjectManager::create_font(const LOGFONT& logical) {
    return objects().add(std::make_unique<FontObject>(logical));
}

}  // namespace platform::gdi
