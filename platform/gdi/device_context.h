// A device context: a drawing target (a window's frame or a memory context's
// selected bitmap), its origin and clip, the selected objects, colours and modes,
// and a stack of saved states. It resolves coordinates and objects for the
// drawing classes (Blitter, ShapePainter, TextPainter); it draws nothing itself.
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/gdi.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/pixel_format.h"
#include "platform/gdi/region.h"
#include "platform/gdi/surface.h"

namespace platform::gdi {

class Bitmap;
class Brush;
class Pen;
class FontObject;

class DeviceContext : public GdiObject {
public:
    static constexpr ObjectKind kKind = ObjectKind::DeviceContext;
    ObjectKind kind() const override { return kKind; }

    static std::unique_ptr<DeviceContext> for_memory();
    static std::unique_ptr<DeviceContext> for_surface(const Surface& surface, int origin_x, int origin_y,
                                                      const Region& clip);
    // Lets go of the selected objects; DeleteDC calls it before the handle goes.
    void release();

    bool is_memory() const { return memory_; }
    HWND window() const { return window_; }
    void set_window(HWND hwnd) { window_ = hwnd; }
    // The format a compatible bitmap takes: the selected bitmap's for a memory context.
    int compatible_bits() const;

    PixelView view() const;
    Region clip() const;  // device coordinates, never outside the target
    POINT to_device(int x, int y) const;
    RECT to_device(const RECT& logical) const;
    POINT device_offset() const;  // device = logical + offset
    void mark_dirty(const Region& device_pixels) const;

    // Selection: returns the previous handle of that kind, 0 on failure.
    HGDIOBJ select(HGDIOBJ handle);
    Bitmap* bitmap() const;
    const Brush& brush() const;
    const Pen& pen() const;
    const FontObject& font() const;
    HFONT font_handle() const { return state_.font; }

    COLORREF text_colour() const { return state_.text; }
    COLORREF bk_colour() const { return state_.bk; }
    int bk_mode() const { return state_.bk_mode; }
    int rop2() const { return state_.rop2; }
    POINT pen_position() const { return state_.pen_pos; }
    POINT viewport() const { return state_.viewport; }
    COLORREF set_text_colour(COLORREF c) { return std::exchange(state_.text, c); }
    COLORREF set_bk_colour(COLORREF c) { return std::exchange(state_.bk, c); }
    int set_bk_mode(int m) { return std::exchange(state_.bk_mode, m); }
    int set_rop2(int m) { return std::exchange(state_.rop2, m); }
    POINT set_pen_position(POINT p) { return std::exchange(state_.pen_pos, p); }
    POINT set_viewport(POINT p) { return std::exchange(state_.viewport, p); }

    // Clipping in logical coordinates; each returns the kind of the new clip region.
    int intersect_clip(const RECT& logical);
    int exclude_clip(const RECT& logical);
    static int region_kind(const Region& region);

    int save();
    bool restore(int saved);  // negative: that many states back from the newest

private:
    struct State {
        HBITMAP bitmap = 0;
        HBRUSH brush = 0;
        HPEN pen = 0;
        HFONT font = 0;
        COLORREF text = 0;
        COLORREF bk = RGB(255, 255, 255);
        int bk_mode = OPAQUE;
        int rop2 = R2_COPYPEN;
        POINT viewport{0, 0};
        POINT pen_pos{0, 0};
        std::optional<Region> user_clip;  // device coordinates
    };

    DeviceContext() = default;
    Region base_clip() const;
    void adopt(const State& next);
    HANDLE& slot_for(ObjectKind kind);

    bool memory_ = true;
    Surface surface_;
    POINT origin_{0, 0};
    Region surface_clip_;
    HWND window_ = 0;
    State state_;
    std::vector<State> saved_;
};

}  // namespace platform::gdi
