/*
 * Holds the state that drawing classes ask for: target pixels, coordinate offset, clip and
 * selected objects. Objects are kept as handles and looked up at each use, so one deleted
 * meanwhile is replaced by a stock object instead of leaving a dangling pointer. A memory context
 * draws to its selected bitmap, a surface context to pixels it only borrows. Selection marks
 * follow the current state alone; saved states hold bare handles, and adopt moves the marks when a
 * state is put in place.
 */
#include "platform/gdi/device_context.h"

#include "platform/gdi/bitmap.h"
#include "platform/gdi/brush.h"
#include "platform/gdi/dirty_tracker.h"
#include "platform/gdi/font_object.h"
#include "platform/gdi/object_table.h"
#include "platform/gdi/pen.h"

namespace platform::gdi {

namespace {

// A handle that no longer finds an object is skipped, so callers can pass slots whose object has
// been deleted.
void mark_selected(HANDLE handle, bool selected) {
    if (GdiObject* object = objects().find(handle)) {
        if (selected)
            object->on_select();
        else
            object->on_deselect();
    }
}

}  // namespace

// Going through adopt, rather than assigning the state, marks the stock objects as selected.
std::unique_ptr<DeviceContext> DeviceContext::for_memory() {
    std::unique_ptr<DeviceContext> dc(new DeviceContext());
    State initial;
    initial.bitmap = objects().default_bitmap();
    initial.brush = objects().stock(WHITE_BRUSH);
    initial.pen = objects().stock(BLACK_PEN);
    initial.font = objects().stock(SYSTEM_FONT);
    dc->adopt(initial);
    return dc;
}

// Built as a memory context and then switched over, so the default bitmap must be let go again.
// With memory_ false, later calls to adopt leave the bitmap slot at 0. clip is in device
// coordinates.
std::unique_ptr<DeviceContext> DeviceContext::for_surface(const Surface& surface, int origin_x, int origin_y,
                                                          const Region& clip) {
    std::unique_ptr<DeviceContext> dc = for_memory();
    dc->memory_ = false;
    dc->surface_ = surface;
    dc->origin_ = {origin_x, origin_y};
    dc->surface_clip_ = clip;
    mark_selected(dc->state_.bitmap, false);
    dc->state_.bitmap = 0;
    return dc;
}

// Saved states carry no selection marks of their own, so they can be dropped without deselecting
// anything.
void DeviceContext::release() {
    for (HANDLE h : {state_.bitmap, state_.brush, state_.pen, state_.font}) mark_selected(h, false);
    state_.bitmap = state_.brush = state_.pen = state_.font = 0;
    saved_.clear();
}

// A selected 4-bit bitmap still yields 32; only a monochrome one yields 1.
int DeviceContext::compatible_bits() const {
    if (!memory_) return 32;
    const Bitmap* selected = bitmap();
    return selected && selected->bits() == 1 ? 1 : 32;
}

// A memory context whose bitmap is gone returns a default view, so callers check pixels before
// drawing.
PixelView DeviceContext::view() const {
    if (memory_) {
        Bitmap* selected = bitmap();
        return selected ? selected->view() : PixelView{};
    }
    return {surface_.pixels, surface_.width, surface_.height, surface_.width, 32, nullptr};
}

Region DeviceContext::base_clip() const {
    const PixelView v = view();
    Region bounds(RECT{0, 0, v.width, v.height});
    if (!memory_) bounds.intersect(surface_clip_);
    return bounds;
}

// The user clip is cut to the target again on each call. It is stored in device coordinates, so
// moving the viewport later does not move it.
Region DeviceContext::clip() const {
    Region region = base_clip();
    if (state_.user_clip) region.intersect(*state_.user_clip);
    return region;
}

// With origin 20 and viewport 5, logical x = 3 lands on device x = 28.
POINT DeviceContext::device_offset() const { return {origin_.x + state_.viewport.x, origin_.y + state_.viewport.y}; }

POINT DeviceContext::to_device(int x, int y) const {
    const POINT o = device_offset();
    return {x + o.x, y + o.y};
}

RECT DeviceContext::to_device(const RECT& r) const {
    const POINT o = device_offset();
    return {r.left + o.x, r.top + o.y, r.right + o.x, r.bottom + o.y};
}

// Only surface contexts report changes. The pixel pointer is the key, so whoever takes the dirty
// region must use the same one.
void DeviceContext::mark_dirty(const Region& device_pixels) const {
    if (!memory_) dirty().add(surface_.pixels, device_pixels);
}

// Any kind not listed falls to the font slot, so select turns device contexts away before calling
// this.
HANDLE& DeviceContext::slot_for(ObjectKind kind) {
    switch (kind) {
        case ObjectKind::Bitmap:
            return state_.bitmap;
        case ObjectKind::Brush:
            return state_.brush;
        case ObjectKind::Pen:
            return state_.pen;
        default:
            return state_.font;
    }
}

HGDIOBJ DeviceContext::select(HGDIOBJ handle) {
    GdiObject* object = objects().find(handle);
    if (!object || object->kind() == ObjectKind::DeviceContext) return 0;
    if (object->kind() == ObjectKind::Bitmap) {
        // A bitmap belongs to one memory context at a time; windows draw to their frame.
        if (!memory_ || (object->is_selected() && !object->is_stock() && handle != state_.bitmap)) return 0;
        // The old clip was cut to the previous bitmap's bounds and would wrongly limit a larger
        // one.
        state_.user_clip.reset();
    }
    HANDLE& slot = slot_for(object->kind());
    const HANDLE previous = slot;
    // Deselecting comes first so that reselecting the handle already in the slot leaves its object
    // selected.
    mark_selected(previous, false);
    slot = handle;
    object->on_select();
    return previous;
}

Bitmap* DeviceContext::bitmap() const { return objects().find_as<Bitmap>(state_.bitmap); }

// A missing brush falls back to the null brush and so paints nothing, whereas pen and font fall
// back to visible defaults.
const Brush& DeviceContext::brush() const {
    ObjectTable& table = objects();
    const Brush* b = table.find_as<Brush>(state_.brush);
    return b ? *b : *table.find_as<Brush>(table.stock(NULL_BRUSH));
}

const Pen& DeviceContext::pen() const {
    ObjectTable& table = objects();
    const Pen* p = table.find_as<Pen>(state_.pen);
    return p ? *p : *table.find_as<Pen>(table.stock(BLACK_PEN));
}

const FontObject& DeviceContext::font() const {
    ObjectTable& table = objects();
    const FontObject* f = table.find_as<FontObject>(state_.font);
    return f ? *f : *table.find_as<FontObject>(table.stock(SYSTEM_FONT));
}

int DeviceContext::region_kind(const Region& region) {
    if (region.empty()) return NULLREGION;
    return region.rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// Starts from the full current clip, so repeated calls can only shrink it. On a 100 by 100 target
// with no offset, {50, 50, 200, 200} leaves 50 to 100 on both axes.
int DeviceContext::intersect_clip(const RECT& logical) {
    Region next = clip();
    next.intersect(to_device(logical));
    state_.user_clip = next;
    return region_kind(next);
}

int DeviceContext::exclude_clip(const RECT& logical) {
    Region next = clip();
    next.subtract(to_device(logical));
    state_.user_clip = next;
    return region_kind(next);
}

// The result is the new depth, counted from 1, which restore accepts as a positive argument.
int DeviceContext::save() {
    saved_.push_back(state_);
    return static_cast<int>(saved_.size());
}

// With three saved states, -1 gives index 2, the newest, and 2 gives index 1. The restored state
// and those saved after it leave the stack; 0 or a number out of range changes nothing.
bool DeviceContext::restore(int saved) {
    const int count = static_cast<int>(saved_.size());
    const int index = saved < 0 ? count + saved : saved - 1;
    if (saved == 0 || index < 0 || index >= count) return false;
    // This must be a copy, because the resize below destroys the element.
    const State next = saved_[static_cast<size_t>(index)];
    saved_.resize(static_cast<size_t>(index));
    adopt(next);
    return true;
}

// The old objects are deselected before the state is replaced and the new ones marked only after
// missing handles are filled in, so the marks match the final slots even when both states share
// objects.
void DeviceContext::adopt(const State& next) {
    for (HANDLE h : {state_.bitmap, state_.brush, state_.pen, state_.font}) mark_selected(h, false);
    state_ = next;
    ObjectTable& table = objects();
    // Objects deleted while a saved state held them give way to the defaults.
    if (memory_ && !table.find_as<Bitmap>(state_.bitmap)) state_.bitmap = table.default_bitmap();
    if (!table.find_as<Brush>(state_.brush)) state_.brush = table.stock(WHITE_BRUSH);
    if (!table.find_as<Pen>(state_.pen)) state_.pen = table.stock(BLACK_PEN);
    if (!table.find_as<FontObject>(state_.font)) state_.font = table.stock(SYSTEM_FONT);
    for (HANDLE h : {state_.bitmap, state_.brush, state_.pen, state_.font}) mark_selected(h, true);
}

}  // namespace platform::gdi
