/*
 * Stores a picture as one 32-bit sample per pixel and converts it to and from packed rows on
 * request. Drawing goes through view(), which points straight at the samples, so get_bits sees
 * whatever was drawn. A view borrows the samples and the palette, and must not be used after the
 * bitmap is gone or set_samples has replaced its storage.
 */
#include "platform/gdi/bitmap.h"

#include <algorithm>
#include <cstring>

namespace platform::gdi {

// Sizes below 1 become 1, so there is at least one sample. The sample count uses the adjusted
// members, which must stay declared before samples_.
Bitmap::Bitmap(int width, int height, int bits, const Palette& palette)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      bits_(bits),
      palette_(palette),
      samples_(static_cast<size_t>(width_) * height_, 0) {}

// Rounds up to whole 16-bit words: 17 pixels at 1 bit need (17 + 15) / 16 = 2 words, or 4 bytes.
int Bitmap::width_bytes() const { return ((width_ * bits_ + 15) / 16) * 2; }

PixelView Bitmap::view() { return {samples_.data(), width_, height_, width_, bits_, &palette_}; }

long Bitmap::get_bits(long size, void* out) const {
    const long total = std::min<long>(size, static_cast<long>(width_bytes()) * height_);
    // The whole bitmap is packed first, so a size that ends mid-row needs no special case. Zero
    // filling matters, because pixels are ORed in.
    std::vector<uint8_t> packed(static_cast<size_t>(width_bytes()) * height_, 0);
    for (int y = 0; y < height_; ++y) {
        uint8_t* row = packed.data() + static_cast<size_t>(y) * width_bytes();
        const uint32_t* in = samples_.data() + static_cast<size_t>(y) * width_;
        for (int x = 0; x < width_; ++x) {
            if (bits_ == 1) {
                if (in[x]) row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
            } else if (bits_ == 4) {
                row[x / 2] |= static_cast<uint8_t>((in[x] & 0xF) << ((x % 2) ? 0 : 4));
            } else {
                std::memcpy(row + 4 * x, &in[x], 4);
            }
        }
    }
    // A negative size would turn into a huge count, so it copies nothing and returns 0.
    if (total > 0) std::memcpy(out, packed.data(), static_cast<size_t>(total));
    return std::max(total, 0L);
}

long Bitmap::set_bits(long size, const void* in) {
    const auto* bytes = static_cast<const uint8_t*>(in);
    const long total = std::min<long>(size, static_cast<long>(width_bytes()) * height_);
    for (long i = 0; i < total; ++i) {
        const int y = static_cast<int>(i / width_bytes());
        const int offset = static_cast<int>(i % width_bytes());
        uint32_t* row = samples_.data() + static_cast<size_t>(y) * width_;
        if (bits_ == 1) {
            // The width test skips padding: at width 10, the second byte supplies only two pixels.
            for (int b = 0; b < 8 && offset * 8 + b < width_; ++b) row[offset * 8 + b] = (bytes[i] >> (7 - b)) & 1;
        } else if (bits_ == 4) {
            if (offset * 2 < width_) row[offset * 2] = bytes[i] >> 4;
            if (offset * 2 + 1 < width_) row[offset * 2 + 1] = bytes[i] & 0xF;
        } else if (offset / 4 < width_) {
            const int shift = 8 * (offset % 4);
            uint32_t& sample = row[offset / 4];
            // Replaces one byte of the sample, lowest first, so input that stops mid-pixel keeps
            // the remaining bytes.
            sample = (sample & ~(0xFFu << shift)) | (static_cast<uint32_t>(bytes[i]) << shift);
            sample &= 0x00FFFFFF;
        }
    }
    return std::max(total, 0L);
}

}  // namespace platform::gdi
