// The graphics API: each function resolves its handles and forwards.
#include "platform/gdi.h"

#include <algorithm>
#include <string>

#include "platform/gdi/blitter.h"
#include "platform/gdi/brush.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/font_object.h"
#include "platform/gdi/object_manager.h"
#include "platform/gdi/object_table.h"
#include "platform/gdi/rect_math.h"
#include "platform/gdi/shape_painter.h"
#include "platform/gdi/system_colors.h"
#include "platform/gdi/text_layout.h"
#include "platform/gdi/text_painter.h"
#include "platform/types.h"

using platform::gdi::Blitter;
using platform::gdi::Brush;
using platform::gdi::DeviceContext;
using platform::gdi::ObjectManager;
using platform::gdi::objects;
using platform::gdi::ObjectTable;
using platform::gdi::RectMath;
using platform::gdi::ShapePainter;
using platform::gdi::TextPainter;

namespace {

// Null means the handle names no device context. The functions below turn that into their own
// failure value and draw nothing; only a blit's source context is passed on without a test.
DeviceContext* dc_of(HDC hdc) { return ObjectManager::dc(hdc); }
// The lookup asks for a Brush, and callers must test the result for null before they dereference
// it.
const Brush* brush_of(HBRUSH h) { return objects().find_as<Brush>(h); }
// Puts x in the low word and y in the high word, keeping 16 bits of each: (-1, 2) becomes
// 0x0002FFFF. A reader must sign-extend the halves to get negative coordinates back, and values
// beyond 16 bits are cut.
DWORD pack(POINT p) { return static_cast<DWORD>(MAKELONG(static_cast<WORD>(p.x), static_cast<WORD>(p.y))); }

}  // namespace

HGDIOBJ GetStockObject(int index) { return objects().stock(index); }
// The argument is ignored, so the new context does not depend on which one the caller names.
HDC CreateCompatibleDC(HDC) { return ObjectManager::create_memory_dc(); }
BOOL DeleteDC(HDC hdc) { return ObjectManager::delete_dc(hdc); }
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) { return ObjectManager::select(hdc, object); }
BOOL DeleteObject(HGDIOBJ object) { return ObjectManager::delete_object(object); }
int GetObject(HGDIOBJ object, int size, LPVOID buffer) { return ObjectManager::describe(object, size, buffer); }

// The result is the value to hand to RestoreDC later; 0 reports an unknown context.
int SaveDC(HDC hdc) {
    DeviceContext* dc = dc_of(hdc);
    return dc ? dc->save() : 0;
}

BOOL RestoreDC(HDC hdc, int saved) {
    DeviceContext* dc = dc_of(hdc);
    return dc && dc->restore(saved);
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    return ObjectManager::create_bitmap(width, height, planes, bitsPerPixel, bits);
}
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
    return ObjectManager::create_compatible_bitmap(hdc, width, height);
}
LONG GetBitmapBits(HBITMAP bitmap, LONG size, void* bits) { return ObjectManager::get_bitmap_bits(bitmap, size, bits); }
LONG SetBitmapBits(HBITMAP bitmap, DWORD size, const void* bits) {
    return ObjectManager::set_bitmap_bits(bitmap, size, bits);
}

// The failure value has a non-zero top byte, so it differs from every plain RGB colour, white
// (0x00FFFFFF) included.
COLORREF GetPixel(HDC hdc, int x, int y) {
    DeviceContext* dc = dc_of(hdc);
    return dc ? ShapePainter::get_pixel(*dc, x, y) : 0xFFFFFFFF;
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF colour) {
    DeviceContext* dc = dc_of(hdc);
    return dc ? ShapePainter::set_pixel(*dc, x, y, colour) : 0xFFFFFFFF;
}

// The destination becomes a rectangle whose right and bottom are sums: x 10 and width 5 give 10 to
// 15. Passing the same width and height for the source keeps the copy unscaled. Sizes are not
// normalised here, so width -4 at x 10 reaches the blitter as left 10, right 6.
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop) {
    DeviceContext* dc = dc_of(dest);
    return dc && Blitter::blit(*dc, {x, y, x + width, y + height}, dc_of(src), srcX, srcY, width, height, rop);
}

// Differs from BitBlt only in giving the source its own size, which is what makes the blitter
// scale.
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth, int srcHeight,
                DWORD rop) {
    DeviceContext* dc = dc_of(dest);
    return dc && Blitter::blit(*dc, {x, y, x + width, y + height}, dc_of(src), srcX, srcY, srcWidth, srcHeight, rop);
}

// There is no source context, and its position and size are zeros, so this suits operations that
// combine just the brush and the destination, such as PATCOPY, PATINVERT or DSTINVERT.
BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop) {
    DeviceContext* dc = dc_of(hdc);
    return dc && Blitter::blit(*dc, {x, y, x + width, y + height}, nullptr, 0, 0, 0, 0, rop);
}

HBRUSH CreateSolidBrush(COLORREF colour) { return ObjectManager::create_solid_brush(colour); }
HBRUSH CreatePatternBrush(HBITMAP bitmap) { return ObjectManager::create_pattern_brush(bitmap); }
HPEN CreatePen(int style, int width, COLORREF colour) { return ObjectManager::create_pen(style, width, colour); }

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    DeviceContext* dc = dc_of(hdc);
    const Brush* b = brush_of(brush);
    // All three are checked before any drawing, so a bad brush handle leaves the surface untouched
    // and returns 0.
    if (!dc || !b || !rect) return 0;
    ShapePainter::fill_rect(*dc, *rect, *b);
    return 1;
}

int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    DeviceContext* dc = dc_of(hdc);
    const Brush* b = brush_of(brush);
    if (!dc || !b || !rect) return 0;
    ShapePainter::frame_rect(*dc, *rect, *b);
    return 1;
}

// With no return value, an unknown context or a null rectangle is passed over silently.
void InvertRect(HDC hdc, const RECT* rect) {
    if (DeviceContext* dc = dc_of(hdc); dc && rect) ShapePainter::invert_rect(*dc, *rect);
}

void DrawFocusRect(HDC hdc, const RECT* rect) {
    if (DeviceContext* dc = dc_of(hdc); dc && rect) ShapePainter::focus_rect(*dc, *rect);
}

// The 0 for an unknown context is also what the point (0, 0) packs to, so the result alone does
// not tell the two apart.
DWORD MoveTo(HDC hdc, int x, int y) {
    DeviceContext* dc = dc_of(hdc);
    return dc ? pack(dc->set_pen_position({x, y})) : 0;
}

// The result says only that the context was found, not that any pixel changed; Rectangle and
// Ellipse report in the same way.
BOOL LineTo(HDC hdc, int x, int y) {
    DeviceContext* dc = dc_of(hdc);
    if (dc) ShapePainter::line_to(*dc, x, y);
    return dc != nullptr;
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = dc_of(hdc);
    if (dc) ShapePainter::rectangle(*dc, {left, top, right, bottom});
    return dc != nullptr;
}

BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = dc_of(hdc);
    if (dc) ShapePainter::ellipse(*dc, {left, top, right, bottom});
    return dc != nullptr;
}

// Only the pointer is checked here; count goes to the painter as given, and the array must hold
// that many points.
BOOL Polygon(HDC hdc, const POINT* points, int count) {
    DeviceContext* dc = dc_of(hdc);
    if (dc && points) ShapePainter::polygon(*dc, points, count);
    return dc && points;
}

// ERROR_REGION (0) means there was no context. A clip that has become empty is a valid outcome
// with a value of its own, NULLREGION (1).
int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = dc_of(hdc);
    return dc ? dc->intersect_clip({left, top, right, bottom}) : ERROR_REGION;
}

int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = dc_of(hdc);
    return dc ? dc->exclude_clip({left, top, right, bottom}) : ERROR_REGION;
}

int GetClipBox(HDC hdc, RECT* rect) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc || !rect) return ERROR_REGION;
    const platform::gdi::Region clip = dc->clip();
    const POINT o = dc->device_offset();
    // The clip is held in device coordinates, and subtracting the offset gives the caller logical
    // ones: bounds 20, 10, 120, 60 with an offset of (20, 10) give 0, 0, 100, 50. An empty clip is
    // written as all zeros, since shifting its bounds would give a meaningless position.
    const RECT b = clip.bounds();
    *rect = clip.empty() ? RECT{0, 0, 0, 0} : RECT{b.left - o.x, b.top - o.y, b.right - o.x, b.bottom - o.y};
    return DeviceContext::region_kind(clip);
}

DWORD SetViewportOrg(HDC hdc, int x, int y) {
    DeviceContext* dc = dc_of(hdc);
    return dc ? pack(dc->set_viewport({x, y})) : 0;
}

DWORD GetViewportOrg(HDC hdc) {
    DeviceContext* dc = dc_of(hdc);
    return dc ? pack(dc->viewport()) : 0;
}

// The 0 returned for an unknown context equals black, so it cannot serve as an error test; the
// other three text and background colour functions share this.
COLORREF SetTextColor(HDC hdc, COLORREF colour) {
    DeviceContext* dc = dc_of(hdc);
    return dc ? dc->set_text_colour(colour) : 0;
}

COLORREF GetTextColor(HDC hdc) {
    DeviceContext* dc = dc_of(hdc);
    return dc ? dc->text_colour() : 0;
}

COLORREF SetBkColor(HDC hdc, COLORREF colour) {
    DeviceContext* dc = dc_of(hdc);
    return dc ? dc->set_bk_colour(colour) : 0;
}

COLORREF GetBkColor(HDC hdc) {
    DeviceContext* dc = dc_of(hdc);
    return dc ? dc->bk_colour() : 0;
}

int SetBkMode(HDC hdc, int mode) {
    DeviceContext* dc = dc_of(hdc);
    // Any other mode is refused before it reaches the context, which keeps its present one. The 0
    // returned then is neither TRANSPARENT (1) nor OPAQUE (2), so callers can recognise it.
    return dc && (mode == OPAQUE || mode == TRANSPARENT) ? dc->set_bk_mode(mode) : 0;
}

int GetBkMode(HDC hdc) {
    DeviceContext* dc = dc_of(hdc);
    return dc ? dc->bk_mode() : 0;
}

int SetROP2(HDC hdc, int mode) {
    DeviceContext* dc = dc_of(hdc);
    // The whole range 1 to 16 is accepted, including modes for which the header has no constant,
    // such as 2.
    return dc && mode >= R2_BLACK && mode <= R2_WHITE ? dc->set_rop2(mode) : 0;
}

HFONT CreateFontIndirect(const LOGFONT* font) { return font ? ObjectManager::create_font(*font) : 0; }

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                 BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily,
                 LPCSTR faceName) {
    // The values are matched to LOGFONT's fields by position, so this list must change with the
    // order of the struct. The last {} fills the face name with zeros.
    LOGFONT f{height,    width,   escapement,   orientation,   weight,  italic,         underline,
              strikeOut, charSet, outPrecision, clipPrecision, quality, pitchAndFamily, {}};
    // Copies at most 31 characters, so the last of the 32 bytes stays zero and ends the name. A
    // null faceName leaves the name empty.
    for (int i = 0; faceName && faceName[i] && i < LF_FACESIZE - 1; ++i) f.lfFaceName[i] = faceName[i];
    return ObjectManager::create_font(f);
}

int PointsToPixels(int points) { return platform::gdi::FontObject::points_to_pixels(points); }

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* metrics) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc || !metrics) return FALSE;
    *metrics = TextPainter::metrics(*dc);
    return TRUE;
}

int GetTextFace(HDC hdc, int size, LPSTR face) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc || !face || size <= 0) return 0;
    const std::string name = dc->font().font().face_name();
    // size counts the terminator too: a seven-letter name with size 5 is cut to 4 letters, and 4
    // is returned.
    const int n = std::min(static_cast<int>(name.size()), size - 1);
    name.copy(face, static_cast<size_t>(n));
    // std::string::copy writes no terminator, so it is added here; n is at most size - 1, which
    // keeps it inside the buffer.
    face[n] = 0;
    return n;
}

DWORD GetTextExtent(HDC hdc, LPCSTR text, int count) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc) return 0;
    const SIZE s = TextPainter::extent(*dc, text, count);
    // Each half holds 16 bits, so a width of 70000 would come back as 4464. GetTextExtentPoint
    // returns the same measurement without packing it.
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(s.cx), static_cast<WORD>(s.cy)));
}

BOOL GetTextExtentPoint(HDC hdc, LPCSTR text, int count, SIZE* size) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc || !size) return FALSE;
    *size = TextPainter::extent(*dc, text, count);
    return TRUE;
}

BOOL TextOut(HDC hdc, int x, int y, LPCSTR text, int count) {
    DeviceContext* dc = dc_of(hdc);
    // Plain text output is the extended call with no options, no rectangle and no spacing array.
    return dc && TextPainter::ext_text_out(*dc, x, y, 0, nullptr, text, count, nullptr);
}

BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count, const int* dx) {
    DeviceContext* dc = dc_of(hdc);
    return dc && TextPainter::ext_text_out(*dc, x, y, options, rect, text, static_cast<int>(count), dx);
}

// Returns 0 without drawing when the context is unknown or rect is null.
int DrawText(HDC hdc, LPCSTR text, int count, RECT* rect, UINT format) {
    DeviceContext* dc = dc_of(hdc);
    return dc && rect ? platform::gdi::TextLayout::draw(*dc, text, count, *rect, format) : 0;
}

// The brush is ignored: the colour comes from the system's grey text entry. The result is TRUE
// once the context is found, whatever the text call returns.
BOOL GrayString(HDC hdc, HBRUSH, LPCSTR text, int count, int x, int y) {
    DeviceContext* dc = dc_of(hdc);
    if (!dc) return FALSE;
    // Grey text over whatever lies beneath, the way disabled labels look.
    const COLORREF text_colour = dc->set_text_colour(platform::gdi::SystemColors::colour(COLOR_GRAYTEXT));
    // Both setters hand back the previous value, which is put back after drawing. Anything added
    // in between must not return early, or the context would keep the grey colour and transparent
    // mode.
    const int mode = dc->set_bk_mode(TRANSPARENT);
    TextPainter::ext_text_out(*dc, x, y, 0, nullptr, text, count, nullptr);
    dc->set_bk_mode(mode);
    dc->set_text_colour(text_colour);
    return TRUE;
}

// The edges arrive by value, so InflateRect and OffsetRect can compute them from the very
// rectangle being overwritten.
BOOL SetRect(RECT* rect, int left, int top, int right, int bottom) {
    if (rect) *rect = {left, top, right, bottom};
    return rect != nullptr;
}

BOOL SetRectEmpty(RECT* rect) { return SetRect(rect, 0, 0, 0, 0); }

BOOL CopyRect(RECT* dest, const RECT* src) {
    if (dest && src) *dest = *src;
    return dest && src;
}

// Negative amounts shrink, and the edges may cross: 10 to 20 with dx -6 becomes 16 to 14, stored
// as it is.
BOOL InflateRect(RECT* rect, int dx, int dy) {
    return rect && SetRect(rect, rect->left - dx, rect->top - dy, rect->right + dx, rect->bottom + dy);
}

BOOL OffsetRect(RECT* rect, int dx, int dy) {
    return rect && SetRect(rect, rect->left + dx, rect->top + dy, rect->right + dx, rect->bottom + dy);
}

// dest may be the same rectangle as a or b, since the result is worked out before it is stored. It
// is overwritten even when the answer is FALSE because nothing overlaps.
BOOL IntersectRect(RECT* dest, const RECT* a, const RECT* b) {
    if (!dest || !a || !b) return FALSE;
    *dest = RectMath::intersection(*a, *b);
    return !RectMath::empty(*dest);
}

BOOL UnionRect(RECT* dest, const RECT* a, const RECT* b) {
    if (!dest || !a || !b) return FALSE;
    *dest = RectMath::bounding(*a, *b);
    // FALSE with valid pointers means that the combined rectangle is itself empty.
    return !RectMath::empty(*dest);
}

// A null rectangle counts as empty, so this returns TRUE for it, while PtInRect returns FALSE.
BOOL IsRectEmpty(const RECT* rect) { return !rect || RectMath::empty(*rect); }
BOOL PtInRect(const RECT* rect, POINT point) { return rect && RectMath::contains(*rect, point); }

// Compares edges, not areas: 0, 0, 0, 0 and 5, 5, 5, 5 are both empty yet not equal, and two null
// pointers are not equal either.
BOOL EqualRect(const RECT* a, const RECT* b) {
    return a && b && a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}
