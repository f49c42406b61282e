/*
 * Converts between image words and the byte rows of libpng's simplified API. Both readers empty
 * the image, begin a read from a file or from memory, and leave the rest to finish_read, which
 * fills the image only once decoding has succeeded. Writing goes the other way, from words to
 * bytes to a file.
 */
#include "platform/gdi/png_file.h"

#include <png.h>

#include <vector>

namespace platform::gdi {

namespace {

// Bounds what a file may claim before its pixels are allocated.
constexpr uint64_t kMaxPixels = uint64_t{1} << 24;

// Bytes 12 34 56 80 (hex) give 0x80123456 with alpha and 0x00123456 without. The fourth byte is
// read only with alpha, since in RGB data it belongs to the next pixel or lies past the end.
uint32_t pack(const uint8_t* p, bool alpha) {
    return (alpha ? uint32_t{p[3]} << 24 : 0) | uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
}

// Finishes a read begun on `png`: converts whatever the file holds to 8-bit RGB
// or RGBA and packs it into image words.
bool finish_read(png_image& png, host::Image& image, bool* has_alpha) {
    // Has to be read before png.format is overwritten below with the wanted output format.
    const bool alpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // Multiplied in 64 bits so that the product cannot wrap: 4096 by 4096 just passes, 4097 by
    // 4096 does not.
    if (uint64_t{png.width} * png.height > kMaxPixels || png.width == 0 || png.height == 0) {
        // A read given up between begin and finish must be freed by hand; png_image_finish_read
        // frees its own state.
        png_image_free(&png);
        return false;
    }
    png.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    // The size macro depends on png.format, so the format is set first.
    std::vector<uint8_t> buffer(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, buffer.data(), 0, nullptr)) return false;
    const size_t channels = alpha ? 4 : 3;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.resize(static_cast<size_t>(png.width) * png.height);
    for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = pack(buffer.data() + i * channels, alpha);
    if (has_alpha) *has_alpha = alpha;
    return true;
}

png_image fresh_image() {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    return png;
}

}  // namespace

bool write_png(const std::string& path, const host::Image& image, bool with_alpha) {
    // libpng will read width * height pixels from a buffer sized by the pixel count, so the two
    // must agree.
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() != static_cast<size_t>(image.width) * image.height)
        return false;
    const size_t channels = with_alpha ? 4 : 3;
    std::vector<uint8_t> buffer(image.pixels.size() * channels);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        const uint32_t p = image.pixels[i];
        uint8_t* out = buffer.data() + i * channels;
        out[0] = static_cast<uint8_t>(p >> 16);
        out[1] = static_cast<uint8_t>(p >> 8);
        out[2] = static_cast<uint8_t>(p);
        if (with_alpha) out[3] = static_cast<uint8_t>(p >> 24);
    }
    png_image png = fresh_image();
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = with_alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    return png_image_write_to_file(&png, path.c_str(), 0, buffer.data(), 0, nullptr) != 0;
}

bool read_png(const std::string& path, host::Image& image) {
    image = host::Image{};
    png_image png = fresh_image();
    return png_image_begin_read_from_file(&png, path.c_str()) && finish_read(png, image, nullptr);
}

bool decode_png(const uint8_t* bytes, size_t size, host::Image& image, bool* has_alpha) {
    // Emptied first so that a failure leaves no old pixels behind; has_alpha is written only on
    // success.
    image = host::Image{};
    png_image png = fresh_image();
    return png_image_begin_read_from_memory(&png, bytes, size) && finish_read(png, image, has_alpha);
}

}  // namespace platform::gdi
