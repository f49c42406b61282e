// The life of graphics objects behind their handles: making memory contexts,
// bitmaps, brushes, pens and fonts, selecting them, describing them (GetObject)
// and deleting them. Stock objects are never deleted, and an object selected
// into a device context is not deleted while it is selected.
#pragma once

#include "platform/gdi.h"

namespace platform::gdi {

class DeviceContext;

class ObjectManager {
public:
    static DeviceContext* dc(HDC hdc);
    static HDC create_memory_dc();
    static bool delete_dc(HDC hdc);
    static HGDIOBJ select(HDC hdc, HGDIOBJ object);
    static bool delete_object(HGDIOBJ object);
    static int describe(HGDIOBJ object, int size, void* buffer);

    static HBITMAP create_bitmap(int width, int height, UINT planes, UINT bits_per_pixel, const void* bits);
    static HBITMAP create_compatible_bitmap(HDC hdc, int width, int height);
    static LONG get_bitmap_bits(HBITMAP bitmap, LONG size, void* bits);
    static LONG set_bitmap_bits(HBITMAP bitmap, DWORD size, const void* bits);

    static HBRUSH create_solid_brush(COLORREF colour);
    static HBRUSH create_pattern_brush(HBITMAP bitmap);
    static HPEN create_pen(int style, int width, COLORREF colour);
    static HFONT create_font(const LOGFONT& logical);
};

}  // namespace platform::gdi
