/*
 * Registers device contexts that draw into a window's frame as handles in the shared object table,
 * and passes requests for a frame's dirty region to the shared tracker, which is keyed by the
 * address of the frame's pixels.
 */
#include "platform/gdi/surface.h"

#include "platform/gdi/device_context.h"
#include "platform/gdi/dirty_tracker.h"
#include "platform/gdi/object_table.h"

namespace platform::gdi {

HDC create_surface_dc(const Surface& surface, int originX, int originY, const Region& clip) {
    return objects().add(DeviceContext::for_surface(surface, originX, originY, clip));
}

Region take_dirty(const uint32_t* surface_pixels) { return dirty().take(surface_pixels); }

void forget_surface(const uint32_t* surface_pixels) { dirty().forget(surface_pixels); }

void set_dc_window(HDC hdc, HWND hwnd) {
    // A handle that finds no device context is ignored here, and dc_window answers 0 for it.
    if (DeviceContext* dc = objects().find_as<DeviceContext>(hdc)) dc->set_window(hwnd);
}

HWND dc_window(HDC hdc) {
    const DeviceContext* dc = objects().find_as<DeviceContext>(hdc);
    return dc ? dc->window() : 0;
}

}  // namespace platform::gdi
