/*
 * Pixel-level tests of GDI drawing: each shape test draws into a small 32-bit memory target
 * cleared to white and reads the result back with GetPixel. They settle which edge pixels belong
 * to a shape and how pens, brushes and ROP2 modes colour them. Pens and brushes a test creates are
 * deselected before DeleteObject, because GDI objects must not be deleted while selected into a
 * device context. The last test covers the rectangle helpers, which need no device context.
 */
#include <gtest/gtest.h>

#include "gdi_fixture.h"
#include "platform/gdi.h"

using gdi_test::MemoryTarget;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

void clear(HDC dc, int w, int h) { PatBlt(dc, 0, 0, w, h, WHITENESS); }

TEST(Lines, LineToStopsBeforeItsEndAndXorTwiceRestores) {
    MemoryTarget t(6, 6, 32);
    clear(t.dc, 6, 6);
    MoveTo(t.dc, 0, 2);
    LineTo(t.dc, 5, 2);
    for (int x = 0; x < 6; ++x) EXPECT_EQ(GetPixel(t.dc, x, 2), x < 5 ? kBlack : kWhite) << x;
    // MoveTo returns the previous position with x in the low word and y in the high word, so this
    // call checks where LineTo ended and also starts the diagonal.
    EXPECT_EQ(MoveTo(t.dc, 0, 0), static_cast<DWORD>(MAKELONG(5, 2))) << "the pen moved to the end";
    LineTo(t.dc, 4, 4);
    EXPECT_EQ(GetPixel(t.dc, 2, 2), kBlack);
    EXPECT_EQ(GetPixel(t.dc, 3, 3), kBlack);
    EXPECT_EQ(GetPixel(t.dc, 4, 4), kWhite);

    const HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    const HGDIOBJ old = SelectObject(t.dc, red);
    // Red xor white gives 255^255, 0^255, 0^255, which is (0,255,255). The second pass applies the
    // same xor again and brings white back.
    SetROP2(t.dc, R2_XORPEN);
    for (int pass = 0; pass < 2; ++pass) {
        MoveTo(t.dc, 0, 5);
        LineTo(t.dc, 6, 5);
        EXPECT_EQ(GetPixel(t.dc, 3, 5), pass == 0 ? RGB(0, 255, 255) : kWhite);
    }
    SetROP2(t.dc, R2_NOT);
    // Pixel (0,0) is still black from the diagonal. The line ends at x = 1, which is excluded, so
    // this one pixel is all it touches.
    MoveTo(t.dc, 0, 0);
    LineTo(t.dc, 1, 0);
    EXPECT_EQ(GetPixel(t.dc, 0, 0), kWhite) << "R2_NOT inverts the black diagonal pixel";
    SelectObject(t.dc, old);
    DeleteObject(red);
}

TEST(Lines, DottedPenSkipsEveryOtherPixel) {
    MemoryTarget t(8, 1, 32);
    clear(t.dc, 8, 1);
    const HPEN dots = CreatePen(PS_DOT, 1, kBlack);
    const HGDIOBJ old = SelectObject(t.dc, dots);
    MoveTo(t.dc, 0, 0);
    LineTo(t.dc, 8, 0);
    // The pattern starts with ink on the first pixel of the line, so the even columns are black.
    for (int x = 0; x < 8; ++x) EXPECT_EQ(GetPixel(t.dc, x, 0), x % 2 == 0 ? kBlack : kWhite) << x;
    SelectObject(t.dc, old);
    DeleteObject(dots);
}

TEST(Shapes, RectangleOutlinesWithThePenAndFillsWithTheBrush) {
    MemoryTarget t(6, 5, 32);
    clear(t.dc, 6, 5);
    const HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
    const HGDIOBJ old = SelectObject(t.dc, grey);
    Rectangle(t.dc, 1, 1, 5, 4);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) {
            // Right 5 and bottom 4 are exclusive, so the outline runs along column 4 and row 3,
            // and the brush is left with columns 2 and 3 of row 2.
            const bool inside = x >= 1 && x < 5 && y >= 1 && y < 4;
            const bool border = inside && (x == 1 || x == 4 || y == 1 || y == 3);
            EXPECT_EQ(GetPixel(t.dc, x, y), border ? kBlack : inside ? RGB(128, 128, 128) : kWhite) << x << "," << y;
        }
    SelectObject(t.dc, old);
    DeleteObject(grey);
}

TEST(Shapes, EllipseAndPolygonStayInsideTheirBounds) {
    MemoryTarget t(12, 12, 32);
    clear(t.dc, 12, 12);
    const HGDIOBJ old = SelectObject(t.dc, GetStockObject(BLACK_BRUSH));
    Ellipse(t.dc, 2, 2, 10, 10);
    EXPECT_EQ(GetPixel(t.dc, 6, 6), kBlack) << "the centre is filled";
    EXPECT_EQ(GetPixel(t.dc, 2, 2), kWhite) << "the corners are not";
    EXPECT_EQ(GetPixel(t.dc, 9, 9), kWhite);
    EXPECT_EQ(GetPixel(t.dc, 2, 5), kBlack) << "the left edge is reached";
    EXPECT_EQ(GetPixel(t.dc, 10, 5), kWhite);
    // The box spans columns 2 to 9, so column i mirrors to 11 - i: 2 pairs with 9, and 5 with 6.
    for (int i = 2; i < 10; ++i) EXPECT_EQ(GetPixel(t.dc, i, 5), GetPixel(t.dc, 11 - i, 5)) << "symmetric " << i;

    clear(t.dc, 12, 12);
    // Without a pen there is no outline, so black pixels can come only from the brush, which is
    // still the black one selected above.
    SelectObject(t.dc, GetStockObject(NULL_PEN));
    const POINT triangle[] = {{0, 0}, {8, 0}, {0, 8}};
    Polygon(t.dc, triangle, 3);
    // The slanted edge is x + y = 8: (1,1) lies inside with 2 and (6,6) outside with 12. The
    // corner (8,0) itself is not filled.
    EXPECT_EQ(GetPixel(t.dc, 1, 1), kBlack);
    EXPECT_EQ(GetPixel(t.dc, 6, 6), kWhite);
    EXPECT_EQ(GetPixel(t.dc, 8, 0), kWhite);
    SelectObject(t.dc, GetStockObject(BLACK_PEN));
    SelectObject(t.dc, old);
}

TEST(Shapes, FrameAndInvertRect) {
    MemoryTarget t(5, 5, 32);
    clear(t.dc, 5, 5);
    const RECT r{0, 0, 4, 4};
    // The frame is one pixel thick and lies inside the exclusive edges, so its last row and column
    // are 3.
    FrameRect(t.dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(GetPixel(t.dc, 0, 3), kBlack);
    EXPECT_EQ(GetPixel(t.dc, 3, 0), kBlack);
    EXPECT_EQ(GetPixel(t.dc, 1, 1), kWhite);
    EXPECT_EQ(GetPixel(t.dc, 4, 4), kWhite);
    // Inverting swaps the black frame and the white interior; (4,4) lies outside the rectangle and
    // stays white.
    InvertRect(t.dc, &r);
    EXPECT_EQ(GetPixel(t.dc, 0, 0), kWhite);
    EXPECT_EQ(GetPixel(t.dc, 2, 2), kBlack);
    EXPECT_EQ(GetPixel(t.dc, 4, 4), kWhite);
}

TEST(RectHelpers, IntersectUnionInflateAndPointTests) {
    const RECT a{0, 0, 10, 10}, b{5, 5, 15, 20}, far{20, 20, 30, 30};
    RECT r{};
    EXPECT_TRUE(IntersectRect(&r, &a, &b));
    const RECT overlap{5, 5, 10, 10};
    EXPECT_TRUE(EqualRect(&r, &overlap));
    // Disjoint rectangles must leave r empty, not holding the overlap from the call before.
    EXPECT_FALSE(IntersectRect(&r, &a, &far));
    EXPECT_TRUE(IsRectEmpty(&r));
    EXPECT_TRUE(UnionRect(&r, &a, &b));
    EXPECT_EQ(r.bottom, 20);
    // The union is 0,0,15,20. Inflating by -2 and 1 gives 2,-1,13,21, and the offset below then
    // gives 3,0,14,22.
    InflateRect(&r, -2, 1);
    EXPECT_EQ(r.left, 2);
    EXPECT_EQ(r.top, -1);
    OffsetRect(&r, 1, 1);
    EXPECT_EQ(r.right, 14);
    EXPECT_TRUE(PtInRect(&a, POINT{0, 9}));
    EXPECT_FALSE(PtInRect(&a, POINT{10, 5})) << "the right edge lies outside";
}

}  // namespace
