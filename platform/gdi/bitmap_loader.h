// Bitmaps from image-file bytes, as LoadBitmap makes them: like the original
// platform, a colour picture becomes a true-colour device bitmap; a two-colour
// picture stays monochrome. Finding the bytes among resources is the kernel's.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/types.h"

namespace platform::gdi {

class BitmapLoader {
public:
    static HBITMAP from_bmp(const uint8_t* bytes, size_t size);  // 0 for a malformed file
};

}  // namespace platform::gdi
