// Fuzz target for the image readers: every input is read as a .bmp file, a
// packed DIB, an icon and a PNG. A decoded picture holds exactly the pixels its
// size says; a refused one may not have been read past its end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/gdi/image_files.h"
#include "platform/gdi/png_file.h"

namespace {

void check(const platform::gdi::DecodedImage& image) {
    const size_t count = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
    if (image.width <= 0 || image.height <= 0) std::abort();
    if (image.paletted() ? image.indices.size() != count : image.pixels.size() != count) std::abort();
    image.colour_at(image.width - 1, image.height - 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace platform::gdi;
    DecodedImage image;
    if (decode_bmp(data, size, image)) check(image);
    image = {};
    if (decode_dib(data, size, image)) check(image);
    for (int wanted : {16, 32, 48}) {
        platform::host::Image icon;
        if (decode_ico(data, size, icon, wanted) &&
            icon.pixels.size() != static_cast<size_t>(icon.width) * static_cast<size_t>(icon.height))
            std::abort();
    }
    platform::host::Image png;
    if (decode_png(data, size, png) &&
        png.pixels.size() != static_cast<size_t>(png.width) * static_cast<size_t>(png.height))
        std::abort();
    return 0;
}
