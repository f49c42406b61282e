// PNG files through libpng: golden screenshots of the test harness, the headless
// host's window shots, and PNG-compressed icon entries. Pixels are host::Image
// words; the top byte is alpha where the file has it. Only 8-bit output is
// written; any PNG that libpng reads is accepted on input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/host/image.h"

namespace platform::gdi {

// Writes RGB, ignoring the top byte, or RGBA with the top byte as alpha.
bool write_png(const std::string& path, const host::Image& image, bool with_alpha = false);

// Reads a PNG file: 0x00RRGGBB pixels for a file without alpha, 0xAARRGGBB with it.
// False (and `image` emptied) for a missing or malformed file.
bool read_png(const std::string& path, host::Image& image);
// The same from a buffer in memory; `has_alpha` tells which of the two it gave.
bool decode_png(const uint8_t* bytes, size_t size, host::Image& image, bool* has_alpha = nullptr);

}  // namespace platform::gdi
