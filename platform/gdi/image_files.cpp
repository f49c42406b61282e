/*
 * Decodes packed DIBs, BMP files and icon files into pixels in memory, top row first. For a DIB or
 * BMP, parse_header fills a DibHeader, and decode_bits then checks the colour table, sizes the
 * output and fills it row by row or through RleDecoder. For an icon, the best directory entry is
 * chosen and decoded either as a PNG or as a DIB whose transparency comes from its alpha or its
 * mask. Reads are checked against a Bytes view whose offsets count from the start of that view,
 * and bad input is reported by returning false.
 */
#include "platform/gdi/image_files.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/gdi/png_file.h"

namespace platform::gdi {

namespace {

// Bounds for what a resource may claim, so a corrupt header cannot ask for gigabytes.
constexpr int64_t kMaxSide = 32768;
// Allows 4096 by 4096, or 512 rows at the greatest width of 32768; 32-bit pixels then take 64 MB.
constexpr int64_t kMaxPixels = int64_t{1} << 24;

constexpr uint32_t kRgb = 0;
constexpr uint32_t kRle8 = 1;
constexpr uint32_t kRle4 = 2;
constexpr uint32_t kBitFields = 3;

// A bounds-checked view of the file: every read says whether it fitted.
class Bytes {
public:
    // The view does not own the data, which must outlive it.
    Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    size_t size() const { return size_; }
    // Subtracts instead of adding offset and length, which could wrap around. With 100 bytes,
    // offset 98 and length 4 fail because only 2 are left.
    bool has(size_t offset, size_t length) const { return offset <= size_ && length <= size_ - offset; }
    // Makes no check of its own: callers must have established the range with has.
    const uint8_t* at(size_t offset) const { return data_ + offset; }
    bool u8(size_t offset, uint32_t& v) const { return read(offset, 1, v); }
    bool u16(size_t offset, uint32_t& v) const { return read(offset, 2, v); }
    bool u32(size_t offset, uint32_t& v) const { return read(offset, 4, v); }
    // An offset past the end gives an empty view, so later checked reads fail.
    Bytes from(size_t offset) const {
        return offset <= size_ ? Bytes(data_ + offset, size_ - offset) : Bytes(data_, 0);
    }

private:
    bool read(size_t offset, size_t length, uint32_t& v) const {
        if (!has(offset, length)) return false;
        v = 0;
        // Files store the low byte first, so the value is built from the last byte back: 0x34 0x12
        // gives 0x1234.
        for (size_t i = length; i-- > 0;) v = (v << 8) | data_[offset + i];
        return true;
    }
    const uint8_t* data_;
    size_t size_;
};

// The palette fields are in bytes from the start of the header, entry size included: 3 bytes per
// colour after the 12-byte header, 4 after the others.
struct DibHeader {
    uint32_t header_size = 0;
    int width = 0;
    int height = 0;  // of the whole DIB, always positive
    bool top_down = false;
    int bpp = 0;
    uint32_t compression = kRgb;
    std::array<uint32_t, 4> masks{};  // red, green, blue, alpha
    size_t palette_offset = 0;
    size_t palette_entry = 4;
    uint32_t palette_count = 0;
};

int32_t as_signed(uint32_t v) { return static_cast<int32_t>(v); }

bool valid_depth(int bpp) { return bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32; }

bool parse_core_header(const Bytes& b, DibHeader& h) {
    uint32_t w, ht, planes, bpp;
    if (!b.u16(4, w) || !b.u16(6, ht) || !b.u16(8, planes) || !b.u16(10, bpp)) return false;
    // This header has unsigned 16-bit sides and no compression field, so the image is bottom-up
    // and h.compression keeps kRgb.
    h.width = static_cast<int>(w);
    h.height = static_cast<int>(ht);
    h.bpp = static_cast<int>(bpp);
    h.palette_entry = 3;
    h.palette_count = h.bpp <= 8 ? 1u << h.bpp : 0;
    return true;
}

// Masks beyond count keep their 0, which is how a missing alpha mask is recognised later.
bool read_masks(const Bytes& b, size_t offset, int count, DibHeader& h) {
    for (int i = 0; i < count; ++i)
        if (!b.u32(offset + 4 * i, h.masks[i])) return false;
    return true;
}

bool parse_info_header(const Bytes& b, DibHeader& h) {
    uint32_t w, ht, planes, bpp, used;
    if (!b.u32(4, w) || !b.u32(8, ht) || !b.u16(12, planes) || !b.u16(14, bpp) || !b.u32(16, h.compression) ||
        !b.u32(32, used))
        return false;
    // Widened so that negating it cannot overflow. A negative height marks rows stored top first:
    // -200 becomes height 200 with top_down set.
    const int64_t height = as_signed(ht);
    if (as_signed(w) <= 0 || height == 0 || height < -kMaxSide || height > kMaxSide) return false;
    h.width = as_signed(w);
    h.top_down = height < 0;
    h.height = static_cast<int>(height < 0 ? -height : height);
    h.bpp = static_cast<int>(bpp);
    // Above 8 bits a colour table is optional and only to be skipped.
    if (used > (h.bpp <= 8 ? 1u << std::min(h.bpp, 8) : 256u)) return false;
    // A count of 0 means the full table at 8 bits or less, so a 4-bit image gets 16 entries; above
    // 8 bits it means no table.
    h.palette_count = used || h.bpp > 8 ? used : 1u << h.bpp;
    if (h.compression != kBitFields) return true;
    // Masks follow a plain info header, or sit inside a later one.
    if (h.header_size == 40) {
        // The three masks take 12 bytes between the header and the colour table.
        h.palette_offset += 12;
        return read_masks(b, 40, 3, h);
    }
    // The alpha mask is read only when the header is long enough to contain it, from 56 bytes.
    return read_masks(b, 40, h.header_size >= 56 ? 4 : 3, h);
}

bool parse_header(const Bytes& b, DibHeader& h) {
    if (!b.u32(0, h.header_size) || (h.header_size != 12 && h.header_size < 40) || !b.has(0, h.header_size))
        return false;
    // Must be set before the header is parsed, because parse_info_header adds the length of
    // trailing masks to it.
    h.palette_offset = h.header_size;
    if (!(h.header_size == 12 ? parse_core_header(b, h) : parse_info_header(b, h))) return false;
    if (!valid_depth(h.bpp) || h.width <= 0 || h.height <= 0 || h.width > kMaxSide ||
        int64_t{h.width} * h.height > kMaxPixels)
        return false;
    switch (h.compression) {
        case kRgb:
            return true;
        case kRle8:
            // RleDecoder writes from the bottom row up, so a top-down run-length image is refused.
            return h.bpp == 8 && !h.top_down;
        case kRle4:
            return h.bpp == 4 && !h.top_down;
        case kBitFields:
            return h.bpp == 16 || h.bpp == 32;
        default:
            return false;
    }
}

bool read_palette(const Bytes& b, const DibHeader& h, std::vector<uint32_t>& palette) {
    // The header parsers keep the count to 256 at most, so the product stays small.
    if (!b.has(h.palette_offset, h.palette_entry * h.palette_count)) return false;
    palette.resize(h.palette_count);
    for (uint32_t i = 0; i < h.palette_count; ++i) {
        const uint8_t* e = b.at(h.palette_offset + i * h.palette_entry);
        // Entries are stored blue, green, red: 0x10 0x20 0x30 becomes 0x302010. A fourth byte is
        // ignored.
        palette[i] = uint32_t{e[2]} << 16 | uint32_t{e[1]} << 8 | e[0];
    }
    return true;
}

// Rows are padded to 4 bytes: 5 pixels of 24 bits need 15 bytes and take 16.
size_t row_stride(int width, int bpp) { return ((static_cast<size_t>(width) * bpp + 31) / 32) * 4; }

// The file's row for image row y (0 at the top).
size_t file_row(const DibHeader& h, int y) { return static_cast<size_t>(h.top_down ? y : h.height - 1 - y); }

// Scales a masked channel to 8 bits; an empty mask reads as 0.
uint32_t channel(uint32_t value, uint32_t mask) {
    if (mask == 0) return 0;
    // The mask is not 0 here, so the search for its lowest set bit ends.
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    const uint32_t max = mask >> shift;
    // Adding half of max rounds to nearest. With mask 0x7C00, max is 31 and a channel of 16 gives
    // (4080 + 15) / 31 = 132. The product needs 64 bits when the mask is wide.
    return static_cast<uint32_t>((uint64_t{(value & mask) >> shift} * 255 + max / 2) / max);
}

void default_masks(DibHeader& h) {
    // Masks read from the file stay as they are. The defaults leave the alpha mask 0, which makes
    // decode_direct_row take alpha from the top byte.
    if (h.compression == kBitFields) return;
    if (h.bpp == 16)
        h.masks = {0x7C00, 0x03E0, 0x001F, 0};
    else
        h.masks = {0xFF0000, 0x00FF00, 0x0000FF, 0};
}

void decode_indexed_row(const uint8_t* row, const DibHeader& h, uint8_t* out) {
    const int per_byte = 8 / h.bpp;
    const unsigned mask = (1u << h.bpp) - 1;
    for (int x = 0; x < h.width; ++x) {
        // The leftmost pixel sits in the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by
        // 0.
        const int shift = 8 - h.bpp * (x % per_byte + 1);
        out[x] = static_cast<uint8_t>((row[x / per_byte] >> shift) & mask);
    }
}

void decode_direct_row(const uint8_t* row, const DibHeader& h, uint32_t* out, uint8_t* alpha) {
    const int bytes = h.bpp / 8;
    for (int x = 0; x < h.width; ++x) {
        const uint8_t* p = row + static_cast<size_t>(x) * bytes;
        uint32_t v = 0;
        for (int i = bytes; i-- > 0;) v = (v << 8) | p[i];
        // The three bytes are blue, green, red, so the assembled value already is 0x00RRGGBB.
        if (h.bpp == 24) {
            out[x] = v;
            continue;
        }
        out[x] = channel(v, h.masks[0]) << 16 | channel(v, h.masks[1]) << 8 | channel(v, h.masks[2]);
        if (alpha) alpha[x] = static_cast<uint8_t>(h.masks[3] ? channel(v, h.masks[3]) : v >> 24);
    }
}

// Uncompressed bits must all be there; the last row may lack its padding.
bool plain_bits_fit(const Bytes& b, size_t bits, const DibHeader& h) {
    const size_t last = (static_cast<size_t>(h.width) * h.bpp + 7) / 8;
    // At 24 bits, 5 by 3 pixels need 16 * 2 + 15 = 47 bytes. The height is at least 1 here, so the
    // subtraction cannot wrap.
    return b.has(bits, row_stride(h.width, h.bpp) * (h.height - 1) + last);
}

// The header is taken by value because default_masks changes it.
void decode_plain(const Bytes& b, size_t bits, DibHeader h, DecodedImage& out) {
    const size_t stride = row_stride(h.width, h.bpp);
    default_masks(h);
    const size_t w = static_cast<size_t>(h.width);
    for (int y = 0; y < h.height; ++y) {
        const uint8_t* row = b.at(bits + file_row(h, y) * stride);
        if (h.bpp <= 8)
            decode_indexed_row(row, h, out.indices.data() + y * w);
        else
            decode_direct_row(row, h, out.pixels.data() + y * w, h.bpp == 32 ? out.alpha.data() + y * w : nullptr);
    }
}

// Run-length bits, bottom-up. Pixels that the runs never reach stay index 0;
// runs past the right edge are clipped.
class RleDecoder {
public:
    // Keeps references to the view, the header and the output, which must outlive the decoder. The
    // output must already be sized and zeroed by prepare.
    RleDecoder(const Bytes& b, size_t pos, const DibHeader& h, DecodedImage& out)
        : b_(b), pos_(pos), h_(h), out_(out) {}

    bool run() {
        // The row is tested before each command, and within a command only an escape changes it,
        // after any pixels are written. That is why put needs to check the column alone.
        while (y_ < h_.height) {
            uint32_t count = 0, value = 0;
            // Data may stop only between commands; a single byte left over is a failure.
            if (!b_.has(pos_, 2)) return pos_ == b_.size();  // a missing end marker is tolerated at the end
            b_.u8(pos_, count);
            b_.u8(pos_ + 1, value);
            pos_ += 2;
            if (count > 0)
                encoded(count, value);
            else if (!escape(value))
                return false;
            else if (done_)
                return true;
        }
        return true;
    }

private:
    void put(uint32_t index) {
        if (x_ < h_.width)
            out_.indices[static_cast<size_t>(h_.height - 1 - y_) * h_.width + x_] = static_cast<uint8_t>(index);
        // The column advances even when the pixel is clipped, so the run keeps its full length.
        ++x_;
    }

    void encoded(uint32_t count, uint32_t value) {
        // At 4 bits the two halves of the value alternate, high half first: count 5 with 0x12
        // writes 1, 2, 1, 2, 1.
        for (uint32_t i = 0; i < count; ++i) put(h_.bpp == 8 ? value : (i % 2 ? value & 0xF : value >> 4));
    }

    bool escape(uint32_t code) {
        switch (code) {
            case 0:
                x_ = 0;
                // Counts rows from the bottom; put turns this into a row from the top.
                ++y_;
                return true;
            case 1:
                done_ = true;
                return true;
            case 2:
                return delta();
            default:
                return absolute(code);
        }
    }

    bool delta() {
        uint32_t dx, dy;
        if (!b_.u8(pos_, dx) || !b_.u8(pos_ + 1, dy)) return false;
        pos_ += 2;
        x_ += static_cast<int>(dx);
        // Skipped pixels keep index 0. A move past the top row ends the loop in run.
        y_ += static_cast<int>(dy);
        return true;
    }

    bool absolute(uint32_t count) {
        // At 4 bits two pixels share a byte, so 5 pixels take 3 bytes, and the padding below makes
        // that 4.
        const size_t bytes = h_.bpp == 8 ? count : (count + 1) / 2;
        if (!b_.has(pos_, bytes)) return false;
        for (uint32_t i = 0; i < count; ++i) {
            const uint8_t byte = *b_.at(pos_ + (h_.bpp == 8 ? i : i / 2));
            put(h_.bpp == 8 ? byte : (i % 2 ? byte & 0xF : byte >> 4));
        }
        pos_ += bytes + (bytes & 1);  // runs are padded to a word
        return true;
    }

    const Bytes& b_;
    size_t pos_;
    const DibHeader& h_;
    DecodedImage& out_;
    int x_ = 0;
    int y_ = 0;
    bool done_ = false;
};

void prepare(const DibHeader& h, DecodedImage& out) {
    // Drops whatever an earlier decode left in the output, so the vectors not filled for this
    // depth are empty.
    out = DecodedImage{};
    out.width = h.width;
    out.height = h.height;
    out.bits_per_pixel = h.bpp;
    const size_t count = static_cast<size_t>(h.width) * h.height;
    if (h.bpp <= 8)
        out.indices.assign(count, 0);
    else
        out.pixels.assign(count, 0);
    if (h.bpp == 32) out.alpha.assign(count, 0);
}

// Decodes the bits at `bits` (an offset into b) for a parsed header. What can be
// checked before the pixels are allocated is.
bool decode_bits(const Bytes& b, size_t bits, const DibHeader& h, DecodedImage& out) {
    const bool rle = h.compression == kRle8 || h.compression == kRle4;
    std::vector<uint32_t> palette;
    // The length of run-length data cannot be known beforehand, so only plain bits are checked
    // here; RleDecoder checks as it reads. A failure here leaves the output as it was.
    if ((h.bpp <= 8 && !read_palette(b, h, palette)) || (!rle && !plain_bits_fit(b, bits, h))) return false;
    prepare(h, out);
    out.palette = std::move(palette);
    if (!rle) {
        decode_plain(b, bits, h, out);
        return true;
    }
    if (RleDecoder(b, bits, h, out).run()) return true;
    // The decoder may have written some rows before failing, so the partial image is discarded.
    out = DecodedImage{};
    return false;
}

size_t packed_bits_offset(const DibHeader& h) { return h.palette_offset + h.palette_entry * h.palette_count; }

struct IconEntry {
    int size = 0;
    int bpp = 0;
    uint32_t offset = 0;
    uint32_t length = 0;
};

bool read_icon_entry(const Bytes& b, size_t at, IconEntry& e) {
    uint32_t width, colours, bpp;
    // Checking the data range here is what lets decode_ico build a view of the entry without a
    // further test.
    if (!b.u8(at, width) || !b.u8(at + 2, colours) || !b.u16(at + 6, bpp) || !b.u32(at + 8, e.length) ||
        !b.u32(at + 12, e.offset) || !b.has(e.offset, e.length) || e.length == 0)
        return false;
    // A width of 256 does not fit in the byte and is stored as 0.
    e.size = width ? static_cast<int>(width) : 256;
    // Old files leave the depth 0 and give only the number of colours.
    e.bpp = bpp ? static_cast<int>(bpp) : colours == 2 ? 1 : colours == 16 ? 4 : 8;
    return true;
}

// The entry nearest the wanted size; the deeper one among equals.
bool pick_icon_entry(const Bytes& b, int wanted, IconEntry& best) {
    uint32_t reserved, type, count;
    if (!b.u16(0, reserved) || !b.u16(2, type) || !b.u16(4, count) || reserved != 0 || type != 1 || count == 0)
        return false;
    bool found = false;
    for (uint32_t i = 0; i < count; ++i) {
        IconEntry e;
        // One bad entry rejects the whole file, even if another would have matched.
        if (!read_icon_entry(b, 6 + 16 * size_t{i}, e)) return false;
        const int distance = std::abs(e.size - wanted);
        const int best_distance = std::abs(best.size - wanted);
        // For a wanted size of 32, entries of 16, 32 at 4 bits and 32 at 8 bits end with the last.
        // Without found, the empty starting entry, of size 0, could beat a real one: for 16, it is
        // nearer than 48.
        if (!found || distance < best_distance || (distance == best_distance && e.bpp > best.bpp)) best = e;
        found = true;
    }
    return true;
}

bool is_png(const Bytes& b) {
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    return b.has(0, 8) && std::equal(kSignature, kSignature + 8, b.at(0));
}

bool decode_png_icon(const Bytes& b, host::Image& out) {
    bool has_alpha = false;
    if (!decode_png(b.at(0), b.size(), out, &has_alpha)) return false;
    // The top byte is the icon's opacity, so an image without alpha is made fully opaque.
    if (!has_alpha)
        for (uint32_t& p : out.pixels) p |= 0xFF000000;
    return true;
}

bool any_alpha(const DecodedImage& image) {
    // Alpha that is 0 throughout counts as absent, and so does the empty vector at depths below
    // 32; the mask then decides.
    return std::any_of(image.alpha.begin(), image.alpha.end(), [](uint8_t a) { return a != 0; });
}

// The colour image is followed by the 1-bit AND mask, both bottom-up; the header
// gives their height together. 32-bit entries carry alpha and need no mask.
bool decode_dib_icon(const Bytes& b, host::Image& out) {
    DibHeader h;
    if (!parse_header(b, h) || h.top_down || h.height < 2 || (h.compression != kRgb && h.compression != kBitFields))
        return false;
    // A stated height of 64 means 32 colour rows and 32 mask rows. It is halved before decode_bits
    // so that only the colour rows are decoded; the test for at least 2 keeps the result above 0.
    h.height /= 2;
    DecodedImage colour;
    const size_t bits = packed_bits_offset(h);
    if (!decode_bits(b, bits, h, colour)) return false;
    const bool use_alpha = any_alpha(colour);
    // The mask begins after the padded colour rows: for 32 by 32 at 4 bits, 16 * 32 = 512 bytes
    // after the bits.
    const size_t mask = bits + row_stride(h.width, h.bpp) * h.height;
    const size_t mask_stride = row_stride(h.width, 1);
    // The mask may be missing when alpha is used; otherwise it must be there, though its last row
    // may lack padding.
    if (!use_alpha && !b.has(mask, mask_stride * (h.height - 1) + (h.width + 7) / 8)) return false;
    out.width = h.width;
    out.height = h.height;
    out.pixels.assign(static_cast<size_t>(h.width) * h.height, 0);
    for (int y = 0; y < h.height; ++y)
        for (int x = 0; x < h.width; ++x) {
            const size_t i = static_cast<size_t>(y) * h.width + x;
            const uint32_t rgb = colour.colour_at(x, y);
            if (use_alpha) {
                out.pixels[i] = uint32_t{colour.alpha[i]} << 24 | rgb;
                continue;
            }
            const uint8_t m = *b.at(mask + (h.height - 1 - y) * mask_stride + x / 8);
            // A set mask bit makes the pixel fully transparent and drops its colour; a clear one
            // makes it opaque.
            out.pixels[i] = (m & (0x80 >> (x % 8))) ? 0 : 0xFF000000 | rgb;
        }
    return true;
}

}  // namespace

uint32_t DecodedImage::colour_at(int x, int y) const {
    const size_t i = static_cast<size_t>(y) * width + x;
    if (!paletted()) return pixels[i];
    // An index beyond a short colour table reads as black: index 200 in a table of 16 gives 0. The
    // coordinates themselves are not checked.
    return indices[i] < palette.size() ? palette[indices[i]] : 0;
}

bool decode_dib(const uint8_t* bytes, size_t size, DecodedImage& out) {
    const Bytes b(bytes, size);
    DibHeader h;
    // The order matters: the offset of the bits is computed from h only after parse_header has
    // filled it.
    return parse_header(b, h) && decode_bits(b, packed_bits_offset(h), h, out);
}

bool decode_bmp(const uint8_t* bytes, size_t size, DecodedImage& out) {
    constexpr size_t kFileHeader = 14;
    const Bytes file(bytes, size);
    uint32_t magic, bits;
    if (!file.u16(0, magic) || magic != 0x4D42 || !file.u32(10, bits)) return false;
    // Drops the file header, so that offsets in the DIB count from its own header as parse_header
    // expects.
    const Bytes dib = file.from(kFileHeader);
    DibHeader h;
    if (!parse_header(dib, h)) return false;
    // Some writers leave the offset 0; the bits then follow the colour table.
    const size_t offset = bits == 0 ? packed_bits_offset(h) : bits - std::min<size_t>(bits, kFileHeader);
    // Stated offsets count from the start of the file: 54 becomes 40 in the view. One that falls
    // inside the header or the colour table is refused; the std::min above keeps values under 14
    // from wrapping.
    if (bits != 0 && offset < packed_bits_offset(h)) return false;
    return decode_bits(dib, offset, h, out);
}

bool decode_ico(const uint8_t* bytes, size_t size, host::Image& out, int wanted_size) {
    const Bytes file(bytes, size);
    IconEntry entry;
    if (!pick_icon_entry(file, wanted_size, entry)) return false;
    const Bytes image(file.at(entry.offset), entry.length);
    // Decoded into a local image and moved out only on success, so a failure leaves the caller's
    // image unchanged.
    host::Image decoded;
    if (!(is_png(image) ? decode_png_icon(image, decoded) : decode_dib_icon(image, decoded))) return false;
    out = std::move(decoded);
    return true;
}

}  // namespace platform::gdi
