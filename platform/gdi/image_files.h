// Decoding of the image files that resources are made of: device-independent
// bitmaps (.bmp) and icons (.ico). Input is an untrusted byte buffer: every read is
// bounds-checked and a malformed file is rejected with false, never read past.
// This module only decodes; making bitmaps or icons from the result is the
// graphics core's and the window manager's work.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/host/image.h"

namespace platform::gdi {

// A decoded bitmap, rows top to bottom whatever the file's order.
struct DecodedImage {
    int width = 0;
    int height = 0;
    int bits_per_pixel = 0;         // as stored in the file: 1, 4, 8, 16, 24 or 32
    std::vector<uint32_t> palette;  // 0x00RRGGBB; filled for 1, 4 and 8 bits
    std::vector<uint8_t> indices;   // palette index per pixel, for 1, 4 and 8 bits
    std::vector<uint32_t> pixels;   // 0x00RRGGBB per pixel, for 16, 24 and 32 bits
    std::vector<uint8_t> alpha;     // the fourth byte of each pixel, for 32 bits only

    bool paletted() const { return bits_per_pixel <= 8; }
    // The pixel's colour (0x00RRGGBB), through the palette when paletted. An index
    // beyond the palette reads as black.
    uint32_t colour_at(int x, int y) const;
};

// A whole .bmp file (BITMAPFILEHEADER, then the info header).
bool decode_bmp(const uint8_t* bytes, size_t size, DecodedImage& out);
// A packed DIB: the info header (BITMAPCOREHEADER, BITMAPINFOHEADER or a later
// one), the colour table and the bits, as inside an icon or a bitmap resource.
bool decode_dib(const uint8_t* bytes, size_t size, DecodedImage& out);

// A .ico file: picks the entry whose size is nearest `wanted_size` (ties go to the
// deeper colour) and gives 0xAARRGGBB pixels, alpha 0 where the AND mask is set
// (or the 32-bit alpha says so), 0xFF elsewhere; a pixel that the mask makes
// transparent is 0. PNG-compressed entries too.
bool decode_ico(const uint8_t* bytes, size_t size, host::Image& out, int wanted_size = 32);

}  // namespace platform::gdi
