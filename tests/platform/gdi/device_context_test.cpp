/*
 * Drives device contexts through GDI calls and checks the resulting pixels, return values and
 * object lifetimes. Tests draw either into a MemoryTarget, whose bitmap is read back with
 * GetPixel, or into a Frame, whose raw pixels a window-like context writes directly. Colour order
 * differs between the two: a COLORREF has red in the low byte, while a Frame pixel is 0x00RRGGBB.
 * A selected object has to be swapped out before it can be deleted, so tests keep what
 * SelectObject returned.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gdi_fixture.h"
#include "platform/gdi.h"
#include "platform/gdi/surface.h"
#include "platform/user.h"

using gdi_test::MemoryTarget;
using platform::gdi::Region;

namespace {

// Owns the pixel memory that a window-like context draws on. pixels must stay declared before
// surface, which takes its address, and must not be resized afterwards. The same address is the
// key for take_dirty and forget_surface.
struct Frame {
    std::vector<uint32_t> pixels;
    platform::gdi::Surface surface;
    Frame(int w, int h, uint32_t fill) : pixels(static_cast<size_t>(w) * h, fill), surface{pixels.data(), w, h} {}
    ~Frame() { platform::gdi::forget_surface(pixels.data()); }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * surface.width + x]; }
};

TEST(DeviceContext, FreshMemoryContextMakesMonochromeCompatibleBitmaps) {
    const HDC memory = CreateCompatibleDC(0);
    const HBITMAP mono = CreateCompatibleBitmap(memory, 5, 3);
    BITMAP bm{};
    ASSERT_EQ(GetObject(mono, sizeof bm, &bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmBitsPixel, 1);
    EXPECT_EQ(bm.bmWidth, 5);
    EXPECT_EQ(bm.bmHeight, 3);
    // Rows are padded to 16 bits, so 5 one-bit pixels take 2 bytes.
    EXPECT_EQ(bm.bmWidthBytes, 2);

    Frame frame(4, 4, 0);
    const HDC window = platform::gdi::create_surface_dc(frame.surface, 0, 0, Region(RECT{0, 0, 4, 4}));
    const HBITMAP colour = CreateCompatibleBitmap(window, 2, 2);
    GetObject(colour, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    EXPECT_EQ(SelectObject(window, colour), 0) << "a window context takes no bitmap";

    const HGDIOBJ first = SelectObject(memory, colour);
    EXPECT_NE(first, 0);
    const HBITMAP colour_too = CreateCompatibleBitmap(memory, 2, 2);
    GetObject(colour_too, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 32) << "compatible with the colour bitmap now selected";
    EXPECT_EQ(SelectObject(memory, mono), colour) << "SelectObject returns the previous bitmap";
    // The context's first bitmap goes back in so that mono is no longer selected; DeleteObject
    // refuses a selected object.
    SelectObject(memory, first);
    for (HGDIOBJ h : {colour_too, mono, colour}) EXPECT_TRUE(DeleteObject(h));
    DeleteDC(memory);
    DeleteDC(window);
}

TEST(DeviceContext, SelectedObjectsAreNotDeletedAndStockObjectsSurvive) {
    MemoryTarget target(2, 2, 32);
    const HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    const HGDIOBJ old = SelectObject(target.dc, brush);
    // Refusal leaves the brush intact, which the GetObject call below confirms; once old is
    // selected again the same deletion succeeds.
    EXPECT_FALSE(DeleteObject(brush));
    EXPECT_FALSE(DeleteObject(target.bitmap));
    LOGBRUSH lb{};
    ASSERT_EQ(GetObject(brush, sizeof lb, &lb), static_cast<int>(sizeof lb));
    EXPECT_EQ(lb.lbColor, RGB(1, 2, 3));
    EXPECT_EQ(SelectObject(target.dc, old), brush);
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_EQ(GetObject(brush, sizeof lb, &lb), 0) << "the handle is gone";
    // Deleting a stock object reports success yet does nothing, so the brush can still be queried.
    EXPECT_TRUE(DeleteObject(GetStockObject(WHITE_BRUSH)));
    EXPECT_EQ(GetObject(GetStockObject(WHITE_BRUSH), sizeof lb, &lb), static_cast<int>(sizeof lb));
    EXPECT_EQ(lb.lbColor, RGB(255, 255, 255));
}

TEST(DeviceContext, BitmapBitsRoundTripInPackedRows) {
    // In the 1-bit row 0xA0 is 1010 0000, giving white, black, white. The 4-bit row 0xF9 0x40
    // holds indices 15, 9 and 4 and a spare nibble. The 32-bit pixel is stored as blue, green, red
    // and a fourth byte.
    struct Case {
        int bits, width;
        std::vector<BYTE> packed;  // one row, padded to 16 bits
        std::vector<COLORREF> pixels;
    } cases[] = {
        {1, 3, {0xA0, 0x00}, {RGB(255, 255, 255), 0, RGB(255, 255, 255)}},
        {4, 3, {0xF9, 0x40}, {RGB(255, 255, 255), RGB(255, 0, 0), RGB(0, 0, 128)}},
        {32, 1, {0x30, 0x20, 0x10, 0x00}, {RGB(0x10, 0x20, 0x30)}},
    };
    for (const Case& c : cases) {
        MemoryTarget target(c.width, 1, c.bits);
        EXPECT_EQ(SetBitmapBits(target.bitmap, static_cast<DWORD>(c.packed.size()), c.packed.data()),
                  static_cast<LONG>(c.packed.size()));
        for (int x = 0; x < c.width; ++x) EXPECT_EQ(GetPixel(target.dc, x, 0), c.pixels[x]) << c.bits << " bits";
        // The 0xEE filler exposes a byte, padding included, that GetBitmapBits fails to write.
        std::vector<BYTE> back(c.packed.size(), 0xEE);
        GetBitmapBits(target.bitmap, static_cast<LONG>(back.size()), back.data());
        EXPECT_EQ(back, c.packed) << c.bits << " bits";
    }
}

TEST(DeviceContext, FocusRectangleIsDottedAndDrawingItTwiceRestores) {
    MemoryTarget target(8, 6, 32);
    const HBRUSH grey = CreateSolidBrush(RGB(192, 192, 192));
    const RECT all{0, 0, 8, 6};
    FillRect(target.dc, &all, grey);
    const RECT focus{1, 1, 7, 5};
    DrawFocusRect(target.dc, &focus);
    int inverted = 0;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            // Right and bottom are exclusive, so the border runs through columns 1 and 6 and rows
            // 1 and 4. It has 16 pixels, and every second one is inverted: 192 becomes 255 - 192 =
            // 63, eight times.
            const bool edge = (x == 1 || x == 6 || y == 1 || y == 4) && x >= 1 && x <= 6 && y >= 1 && y <= 4;
            const bool dot = edge && (x - 1 + y - 1) % 2 == 0;
            EXPECT_EQ(GetPixel(target.dc, x, y), dot ? RGB(63, 63, 63) : RGB(192, 192, 192)) << x << "," << y;
            inverted += dot;
        }
    EXPECT_EQ(inverted, 8);
    DrawFocusRect(target.dc, &focus);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(GetPixel(target.dc, x, y), RGB(192, 192, 192)) << x << "," << y;
    DeleteObject(grey);
}

TEST(DeviceContext, WindowContextDrawsAtItsOriginInsideItsClipAndReportsDirtyPixels) {
    Frame frame(10, 10, 0x000000);
    // A 6 by 6 square that gets a 2 by 2 hole, in frame coordinates and not relative to the origin
    // passed below.
    Region clip(RECT{2, 2, 8, 8});
    clip.subtract(RECT{4, 4, 6, 6});
    const HDC dc = platform::gdi::create_surface_dc(frame.surface, 2, 2, clip);
    const HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    // Reaches past the frame on each side, so the clip alone decides which pixels turn white.
    const RECT everything{-5, -5, 20, 20};
    FillRect(dc, &everything, white);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) EXPECT_EQ(frame.at(x, y), clip.contains(x, y) ? 0xFFFFFFu : 0u) << x << "," << y;
    Region dirty = platform::gdi::take_dirty(frame.pixels.data());
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) EXPECT_EQ(dirty.contains(x, y), clip.contains(x, y)) << x << "," << y;
    EXPECT_TRUE(platform::gdi::take_dirty(frame.pixels.data()).empty()) << "taking empties the record";

    RECT box{};
    EXPECT_EQ(GetClipBox(dc, &box), COMPLEXREGION);
    // The box is in logical coordinates: frame columns 2 to 8 less the origin 2.
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.right, 6);

    // The viewport origin adds to the context's own, so logical (0, 0) is now frame (3, 2). The
    // new clip covers frame columns 3 and 4 and rows 2 and 3, which miss the hole and leave a
    // plain rectangle.
    SetViewportOrg(dc, 1, 0);
    EXPECT_EQ(IntersectClipRect(dc, 0, 0, 2, 2), SIMPLEREGION);
    SetPixel(dc, 0, 0, RGB(255, 0, 0));
    SetPixel(dc, 3, 3, RGB(255, 0, 0));  // outside the new clip
    EXPECT_EQ(frame.at(3, 2), 0xFF0000u);
    EXPECT_EQ(frame.at(6, 5), 0xFFFFFFu);
    // The clipped SetPixel must add nothing, hence one rectangle.
    dirty = platform::gdi::take_dirty(frame.pixels.data());
    EXPECT_EQ(dirty.rects().size(), 1u);
    EXPECT_TRUE(dirty.contains(3, 2));
    DeleteDC(dc);
}

TEST(DeviceContext, ExcludeClipAndRestoreDC) {
    MemoryTarget target(6, 1, 32);
    const int saved = SaveDC(target.dc);
    SetTextColor(target.dc, RGB(5, 5, 5));
    // Cutting out columns 2 and 3 splits the clip in two; those pixels keep the black they started
    // with.
    EXPECT_EQ(ExcludeClipRect(target.dc, 2, 0, 4, 1), COMPLEXREGION);
    PatBlt(target.dc, 0, 0, 6, 1, WHITENESS);
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(GetPixel(target.dc, x, 0), x == 2 || x == 3 ? RGB(0, 0, 0) : RGB(255, 255, 255)) << x;
    EXPECT_TRUE(RestoreDC(target.dc, saved));
    EXPECT_EQ(GetTextColor(target.dc), RGB(0, 0, 0));
    PatBlt(target.dc, 0, 0, 6, 1, WHITENESS);
    EXPECT_EQ(GetPixel(target.dc, 2, 0), RGB(255, 255, 255)) << "the clip came back with the state";
    EXPECT_FALSE(RestoreDC(target.dc, saved)) << "that state was used up";
}

TEST(SystemColours, ClassicGreyScheme) {
    struct Case {
        int index;
        COLORREF colour;
    } cases[] = {{COLOR_BTNFACE, RGB(192, 192, 192)},       {COLOR_BTNSHADOW, RGB(128, 128, 128)},
                 {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)},  {COLOR_WINDOW, RGB(255, 255, 255)},
                 {COLOR_WINDOWTEXT, RGB(0, 0, 0)},          {COLOR_HIGHLIGHT, RGB(0, 0, 128)},
                 {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)}, {COLOR_GRAYTEXT, RGB(128, 128, 128)},
                 {COLOR_ACTIVECAPTION, RGB(0, 0, 128)}};
    for (const Case& c : cases) EXPECT_EQ(GetSysColor(c.index), c.colour) << c.index;
}

}  // namespace
