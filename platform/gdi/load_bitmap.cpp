// LoadBitmap: a bitmap resource decoded from its file bytes. Like the original
// platform, a colour picture becomes a true-colour device bitmap; a two-colour
// picture stays monochrome.
#include <memory>

#include "platform/gdi.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/image_files.h"
#include "platform/gdi/object_table.h"
#include "platform/kernel/resources.h"

namespace {

using platform::gdi::Bitmap;
using platform::gdi::DecodedImage;

std::unique_ptr<Bitmap> to_device_bitmap(const DecodedImage& image) {
    const bool mono = image.bits_per_pixel == 1;
    auto bitmap = std::make_unique<Bitmap>(image.width, image.height, mono ? 1 : 32);
    const platform::gdi::PixelView view = bitmap->view();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            view.row(y)[x] = platform::gdi::PixelFormat::sample_of(view, image.colour_at(x, y));
        }
    }
    return bitmap;
}

}  // namespace

HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name) {
    const platform::kernel::Resource* resource =
        platform::kernel::find_resource(instance, platform::kernel::ResourceType::Bitmap, name);
    DecodedImage image;
    if (!resource || !platform::gdi::decode_bmp(static_cast<const uint8_t*>(resource->data), resource->size, image))
        return 0;
    return platform::gdi::ObjectTable::instance().add(to_device_bitmap(image));
}
