// Throughput of the transparent draw of a 16x16 picture through a monochrome
// mask (two memory contexts, a mask bitmap and a brush made and freed per item,
// three blits), against a plain copy of the same picture in the same run.
#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/gdi.h"
#include "platform/gdi/surface.h"
#include "platform/platform.h"
#include "tests/support/transparent_draw.h"

namespace {

constexpr COLORREF kKey = RGB(0, 0, 255);

void draw_item(HDC d, HBITMAP picture) { sonatine_test::draw_transparent(d, 4, 4, picture, kKey); }

void copy_item(HDC d, HDC image_dc) { BitBlt(d, 4, 4, 16, 16, image_dc, 0, 0, SRCCOPY); }

template <class F>
double items_per_second(F&& draw) {
    using Clock = std::chrono::steady_clock;
    long items = 0;
    const auto start = Clock::now();
    auto now = start;
    // The clock is read once per 200 draws to keep its cost out of the figure. The last batch may
    // overrun, so the rate divides by the time really spent: batches of 0.3 s stop after four, 800
    // / 1.2 = 667 items/s.
    while (now - start < std::chrono::milliseconds(1000)) {
        for (int i = 0; i < 200; ++i) draw();
        items += 200;
        now = Clock::now();
    }
    return items / std::chrono::duration<double>(now - start).count();
}

}  // namespace

int main() {
    platform::Platform platform;
    std::vector<uint32_t> frame(64 * 64, 0xFFFFFF);
    const platform::gdi::Surface surface{frame.data(), 64, 64};
    const HDC window = platform::gdi::create_surface_dc(surface, 0, 0, platform::gdi::Region(RECT{0, 0, 64, 64}));
    SetBkColor(window, RGB(0, 0, 128));

    // A loaded 16-colour picture is a true-colour device bitmap.
    const HDC image_dc = CreateCompatibleDC(window);
    const HBITMAP picture = CreateCompatibleBitmap(window, 16, 16);
    const HGDIOBJ old = SelectObject(image_dc, picture);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) SetPixel(image_dc, x, y, (x + y) % 3 ? kKey : RGB(255, 255, 0));
    SelectObject(image_dc, old);

    const double masked = items_per_second([&] { draw_item(window, picture); });
    SelectObject(image_dc, picture);
    const double copied = items_per_second([&] { copy_item(window, image_dc); });
    platform::gdi::take_dirty(frame.data());

    std::printf("transparent mask draw (16x16): %.0f items/s\n", masked);
    std::printf("plain SRCCOPY blit (16x16):    %.0f items/s\n", copied);
    std::printf("ratio copy / mask draw:        %.1f\n", copied / masked);
    SelectObject(image_dc, old);
    DeleteDC(image_dc);
    DeleteObject(picture);
    DeleteDC(window);
    return 0;
}
