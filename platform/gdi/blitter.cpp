/*
 * Combines source, brush pattern and destination pixels through a raster operation. Each entry
 * point takes the destination's view and clip, keeps its writes inside that clip and reports the
 * touched area with mark_dirty. blit also resolves logical coordinates and has read_source build a
 * stretched, converted copy of the source beforehand; fill and plot take device coordinates and
 * read no source.
 */
#include "platform/gdi/blitter.h"

#include <algorithm>
#include <array>

#include "platform/gdi/raster_op.h"

namespace platform::gdi {

namespace {

// Maps the samples of a source format onto a destination format. Monochrome to
// colour: 1 takes the destination's background colour, 0 its text colour. Colour
// to monochrome: the source's background colour becomes 1, everything else 0.
class SampleConverter {
public:
    // The converter keeps references to both views, so they must outlive it. The two monochrome
    // colours are converted once here rather than for each pixel.
    SampleConverter(const DeviceContext& dst, const PixelView& dv, const DeviceContext& src, const PixelView& sv)
        : dst_(dv), src_(sv) {
        if (sv.bits == 1 && dv.bits != 1) {
            mono_[0] = PixelFormat::sample_of(dv, PixelFormat::rgb_of(dst.text_colour()));
            mono_[1] = PixelFormat::sample_of(dv, PixelFormat::rgb_of(dst.bk_colour()));
        }
        src_bk_ = PixelFormat::rgb_of(src.bk_colour());
        // Equal 4-bit depths are not enough for a plain copy: the same sample means another colour
        // under another palette.
        direct_ = sv.bits == dv.bits && (sv.bits != 4 || *sv.palette == *dv.palette);
    }

    // The direct test comes first, so a monochrome copy keeps its bits and ignores the context
    // colours.
    uint32_t operator()(uint32_t sample) const {
        if (direct_) return sample;
        if (src_.bits == 1) return mono_[sample & 1];
        const uint32_t rgb = PixelFormat::rgb_of_sample(src_, sample);
        if (dst_.bits == 1) return rgb == src_bk_ ? 1u : 0u;
        return PixelFormat::sample_of(dst_, rgb);
    }

private:
    const PixelView& dst_;
    const PixelView& src_;
    std::array<uint32_t, 2> mono_{0, 1};
    uint32_t src_bk_ = 0;
    bool direct_ = false;
};

bool is_empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

}  // namespace

// Returns one sample for each pixel of the whole target, row by row, in the destination's format.
// The target must not be empty, as its width and height are divisors. Because the copy is complete
// before blit writes, source and destination may overlap in the same pixels.
std::vector<uint32_t> Blitter::read_source(const DeviceContext& dst, const PixelView& dv, DeviceContext& src,
                                           const RECT& to, int sx, int sy, int sw, int sh) {
    const PixelView sv = src.view();
    const SampleConverter convert(dst, dv, src, sv);
    const POINT origin = src.to_device(sx, sy);
    const int w = to.right - to.left, h = to.bottom - to.top;
    std::vector<uint32_t> out(static_cast<size_t>(w) * h, 0);
    for (int y = 0; y < h; ++y) {
        // Nearest-pixel scaling: with 2 source rows over 4 target rows, y = 0, 1, 2, 3 reads rows
        // 0, 0, 1, 1. The clamp repeats the edge row where the source rectangle reaches outside
        // the bitmap.
        const int syy = std::clamp(origin.y + static_cast<int>(static_cast<long>(y) * sh / h), 0, sv.height - 1);
        const uint32_t* row = sv.row(syy);
        for (int x = 0; x < w; ++x) {
            const int sxx = std::clamp(origin.x + static_cast<int>(static_cast<long>(x) * sw / w), 0, sv.width - 1);
            out[static_cast<size_t>(y) * w + x] = convert(row[sxx]);
        }
    }
    return out;
}

// An empty target or one clipped away counts as success with nothing drawn. False means a required
// source is absent, either side has no pixels, or the source size is not positive.
bool Blitter::blit(DeviceContext& dst, const RECT& to, DeviceContext* src, int sx, int sy, int sw, int sh,
                   uint32_t code) {
    const uint8_t rop = RasterOp::index_of(code);
    const bool reads_source = RasterOp::uses_source(rop);
    if (reads_source && !src) return false;
    const PixelView dv = dst.view();
    if (!dv.pixels) return false;
    RECT target = dst.to_device(to);
    if (is_empty(target)) return true;
    Region area = dst.clip();
    if (reads_source) {
        const PixelView sv = src->view();
        if (!sv.pixels || sw <= 0 || sh <= 0) return false;
        // An unstretched copy draws only where the source has pixels.
        if (sw == target.right - target.left && sh == target.bottom - target.top) {
            const POINT s = src->to_device(sx, sy);
            // These are the source's bounds moved into destination coordinates. With target.left
            // 100, s.x -10 and a source 50 wide, only columns 110 to 159 can be drawn.
            area.intersect(
                RECT{target.left - s.x, target.top - s.y, target.left - s.x + sv.width, target.top - s.y + sv.height});
        }
    }
    area.intersect(target);
    if (area.empty()) return true;
    std::vector<uint32_t> source;
    if (reads_source) source = read_source(dst, dv, *src, target, sx, sy, sw, sh);
    const Pattern pattern = Pattern::of_brush(dst.brush(), dst, dv);
    const RasterOp::Span span = RasterOp::span(rop);
    const int width = target.right - target.left;
    // One row of the target's width is enough, since area was cut to target and no rectangle is
    // wider.
    std::vector<uint32_t> pat_row(static_cast<size_t>(width));
    for (const RECT& r : area.rects()) {
        const int n = r.right - r.left;
        for (int y = r.top; y < r.bottom; ++y) {
            pattern.fill_row(pat_row.data(), r.left, y, n);
            // The buffer starts at the target's corner, not the clipped rectangle's: with
            // target.left 10 and r.left 14, reading starts at column 4.
            const uint32_t* s =
                reads_source ? source.data() + static_cast<size_t>(y - target.top) * width + (r.left - target.left)
                             : nullptr;
            span(dv.row(y) + r.left, s, pat_row.data(), n, dv.mask());
        }
    }
    dst.mark_dirty(area);
    return true;
}

// The span gets a null source, so rop must be an operation that reads none.
void Blitter::fill(DeviceContext& dst, const Region& device_area, uint8_t rop, const Pattern& pattern) {
    const PixelView dv = dst.view();
    if (!dv.pixels) return;
    Region area = dst.clip();
    area.intersect(device_area);
    const RasterOp::Span span = RasterOp::span(rop);
    std::vector<uint32_t> pat_rows;
    for (const RECT& r : area.rects()) {
        const int n = r.right - r.left;
        // The pattern repeats every 8 rows: each of them is made once a rectangle.
        const int rows = std::min(8, r.bottom - r.top);
        pat_rows.resize(static_cast<size_t>(n) * rows);
        for (int i = 0; i < rows; ++i) pattern.fill_row(&pat_rows[static_cast<size_t>(i) * n], r.left, r.top + i, n);
        // Rows 8 apart share a pattern row: with r.top 5, y = 14 gives 9 % 8 = 1, the row made for
        // y = 6. A rectangle under 8 rows high never wraps.
        for (int y = r.top; y < r.bottom; ++y)
            span(dv.row(y) + r.left, nullptr, &pat_rows[static_cast<size_t>((y - r.top) % rows) * n], n, dv.mask());
    }
    dst.mark_dirty(area);
}

void Blitter::plot(DeviceContext& dst, const std::vector<POINT>& points, uint8_t rop, uint32_t sample) {
    const PixelView dv = dst.view();
    if (!dv.pixels || points.empty()) return;
    const Region clip = dst.clip();
    RECT touched{points[0].x, points[0].y, points[0].x, points[0].y};
    // Text is plotted with the pattern copy, which needs nothing of the destination.
    const bool copy = rop == 0xF0;  // PATCOPY
    for (const POINT& p : points) {
        // The clip lies within the target, so this test also keeps the row and column index in
        // bounds.
        if (!clip.contains(p.x, p.y)) continue;
        uint32_t& d = dv.row(p.y)[p.x];
        d = (copy ? sample : RasterOp::apply(rop, sample, 0, d)) & dv.mask();
        touched = {std::min(touched.left, p.x), std::min(touched.top, p.y), std::max(touched.right, p.x + 1),
                   std::max(touched.bottom, p.y + 1)};
    }
    // A single bounding box is reported, so it may cover pixels that were not plotted. It starts
    // at the first point even if that one was clipped; points (3, 4) and (7, 9) give 3, 4, 8, 10.
    Region dirty(touched);
    dirty.intersect(clip);
    dst.mark_dirty(dirty);
}

}  // namespace platform::gdi
