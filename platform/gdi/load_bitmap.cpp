// LoadBitmap lives apart from the other forwarders: it is the graphics API's one
// use of the kernel's resource tables.
#include "platform/gdi.h"
#include "platform/gdi/bitmap_loader.h"
#include "platform/kernel/resources.h"

HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name) {
    const platform::kernel::Resource* resource =
        platform::kernel::find_resource(instance, platform::kernel::ResourceType::Bitmap, name);
    return resource ? platform::gdi::BitmapLoader::from_bmp(static_cast<const uint8_t*>(resource->data), resource->size)
                    : 0;
}
