/*
 * Decodes BMP bytes, converts each pixel to the format of a new bitmap and gives that bitmap to
 * the object table, returning its handle.
 */
#include "platform/gdi/bitmap_loader.h"

#include <memory>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/image_files.h"
#include "platform/gdi/object_table.h"

namespace platform::gdi {

HBITMAP BitmapLoader::from_bmp(const uint8_t* bytes, size_t size) {
    DecodedImage image;
    if (!bytes || !decode_bmp(bytes, size, image)) return 0;
    // A 4-bit picture, for example, gets a 32-bit bitmap.
    auto bitmap = std::make_unique<Bitmap>(image.width, image.height, image.bits_per_pixel == 1 ? 1 : 32);
    const PixelView view = bitmap->view();
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) view.row(y)[x] = PixelFormat::sample_of(view, image.colour_at(x, y));
    return objects().add(std::move(bitmap));
}

}  // namespace platform::gdi
