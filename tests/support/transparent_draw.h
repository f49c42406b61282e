// The way a program draws a picture with a transparent colour, for the tests and
// benchmarks of the blits: a mask made by a colour-to-monochrome copy, the picture
// copied, then the mask through DSPDxax with black text, a white background and a
// brush of the destination's background colour.
#pragma once

#include "platform/gdi.h"

namespace sonatine_test {

inline void draw_transparent(HDC d, int x, int y, HBITMAP picture, COLORREF key) {
    BITMAP bm;
    GetObject(picture, sizeof bm, &bm);
    const HDC image_dc = CreateCompatibleDC(d);
    const HDC mask_dc = CreateCompatibleDC(d);
    const HBITMAP mask = CreateCompatibleBitmap(mask_dc, bm.bmWidth, bm.bmHeight);
    const HGDIOBJ old_image = SelectObject(image_dc, picture);
    const HGDIOBJ old_mask = SelectObject(mask_dc, mask);
    const COLORREF image_bk = SetBkColor(image_dc, key);
    BitBlt(mask_dc, 0, 0, bm.bmWidth, bm.bmHeight, image_dc, 0, 0, SRCCOPY);
    SetBkColor(image_dc, image_bk);
    BitBlt(d, x, y, bm.bmWidth, bm.bmHeight, image_dc, 0, 0, SRCCOPY);
    const HBRUSH brush = CreateSolidBrush(GetBkColor(d));
    const HGDIOBJ old_brush = SelectObject(d, brush);
    const COLORREF text = SetTextColor(d, 0);
    const COLORREF bk = SetBkColor(d, RGB(255, 255, 255));
    BitBlt(d, x, y, bm.bmWidth, bm.bmHeight, mask_dc, 0, 0, 0x00E20746);
    SetTextColor(d, text);
    SetBkColor(d, bk);
    SelectObject(d, old_brush);
    DeleteObject(brush);
    SelectObject(image_dc, old_image);
    SelectObject(mask_dc, old_mask);
    DeleteDC(image_dc);
    DeleteDC(mask_dc);
    DeleteObject(mask);
}

}  // namespace sonatine_test
