// A bitmap: monochrome (1 bit), 16 colours with a palette (4 bits) or true colour
// (32-bit 0x00RRGGBB). Pixels are kept one sample a pixel for drawing; the packed
// form of Get/SetBitmapBits (rows padded to 16 bits, most significant bits first)
// exists only at that edge.
#pragma once

#include <vector>

#include "platform/gdi/gdi_object.h"
#include "platform/gdi/pixel_format.h"

namespace platform::gdi {

class Bitmap : public GdiObject {
public:
    static constexpr ObjectKind kKind = ObjectKind::Bitmap;
    ObjectKind kind() const override { return kKind; }

    // bits is 1, 4 or 32; other depths are the caller's to convert.
    Bitmap(int width, int height, int bits, const Palette& palette = standard_palette());

    int width() const { return width_; }
    int height() const { return height_; }
    int bits() const { return bits_; }
    int width_bytes() const;  // bytes of one packed row
    const Palette& palette() const { return palette_; }
    PixelView view();

    long get_bits(long size, void* out) const;  // packed; returns bytes copied
    long set_bits(long size, const void* in);   // packed; returns bytes used
    void set_samples(std::vector<uint32_t> samples) { samples_ = std::move(samples); }

private:
    int width_;
    int height_;
    int bits_;
    Palette palette_;
    std::vector<uint32_t> samples_;
};

}  // namespace platform::gdi
