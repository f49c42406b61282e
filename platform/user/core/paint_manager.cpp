/*
 * Carries invalidated areas through to pixels on the host. invalidate gathers a region per window,
 * find_paint makes a WM_PAINT from it on demand instead of queueing one, and begin_paint takes the
 * region and returns a DC clipped to it. Borders and bands go separately, from frame_dirty through
 * draw_frames. A top-level window and its descendants draw into one shared frame, whose changed
 * pixels present_dirty passes to the display. Update regions are in client coordinates and clips
 * in frame coordinates, so each crossing needs an offset.
 */
#include "platform/user/core/paint_manager.h"

#include "platform/gdi.h"
#include "platform/gdi/surface.h"
#include "platform/kernel/host_in_use.h"
#include "platform/user/core/non_client.h"
#include "platform/user/core/window_manager.h"

namespace platform::user {

namespace {

gdi::Region client_region(const Window& w, const RECT* rect) {
    RECT c = window_manager().geometry().client_rect(w);
    gdi::Region r(c);
    if (rect) r.intersect(*rect);
    return r;
}

bool painting_allowed(const Window& w) { return w.redraw && !w.destroying && window_manager().geometry().is_shown(w); }

// 0 is opaque, 1 transparent, 2 hollow; a higher number lies further down. Hollow is tested first
// because a hollow control may also report itself transparent. A window without data counts as
// opaque.
int layer(const Window& w) {
    if (!w.data) return 0;
    if (w.data->hollow(w.text, w.style)) return 2;
    return w.data->transparent(w.style) ? 1 : 0;
}

}  // namespace

void PaintManager::invalidate(Window& w, const RECT* rect, bool erase) {
    // With redraw off the request is dropped, not stored for later.
    if (!w.redraw || w.destroying) return;
    gdi::Region r = client_region(w, rect);
    // A rectangle wholly outside the client area, such as one starting at x = 120 in a client 100
    // wide, causes neither a paint nor an erase.
    if (r.empty()) return;
    w.update.add(r);
    if (erase) w.erase_pending = true;
    maybe_pending_ = true;
}

void PaintManager::invalidate_tree(Window& w) {
    w.frame_dirty = true;
    invalidate(w, nullptr, true);
    WindowManager& wm = window_manager();
    for (HWND h : w.children)
        if (Window* c = wm.windows().find(h); c && c->visible_flag()) invalidate_tree(*c);
}

void PaintManager::validate(Window& w, const RECT* rect) {
    if (!rect) {
        w.update.clear();
    } else {
        w.update.subtract(*rect);
    }
    // A partial validation leaves the erase pending for the area that remains.
    if (w.update.empty()) w.erase_pending = false;
}

bool PaintManager::update_rect(Window& w, RECT* out, bool erase) {
    if (erase && w.erase_pending && !w.update.empty()) {
        POINT o = window_manager().geometry().client_origin_in_frame(w);
        // With the client origin at (10, 30) in the frame, an update of 0,0,20,20 becomes a clip
        // of 10,30,30,50.
        gdi::Region limit = w.update;
        limit.offset(o.x, o.y);
        if (HDC hdc = make_dc(w, false, &limit)) {
            // Only the erase is settled here; the update region stays for a later paint. A zero
            // answer keeps the erase pending, so begin_paint sends the message again.
            if (window_manager().send(w.handle, WM_ERASEBKGND, hdc, 0)) w.erase_pending = false;
            release_dc(hdc);
        }
    }
    if (out) *out = w.update.empty() ? RECT{0, 0, 0, 0} : w.update.bounds();
    return !w.update.empty();
}

// Searches depth first, the window before its children. A hidden window ends the search below it,
// while one with redraw off is only passed over itself. The region is left alone, so the same
// WM_PAINT is found again until painting or validating empties it.
bool PaintManager::find_in(HWND hwnd, const MessageFilter& f, MSG& out) const {
    Window* w = window_manager().windows().find(hwnd);
    if (!w || !w->visible_flag()) return false;
    if (!w->update.empty() && painting_allowed(*w) && f.matches(hwnd, WM_PAINT)) {
        out = MSG{};
        out.hwnd = hwnd;
        out.message = WM_PAINT;
        return true;
    }
    for (HWND child : w->children)
        if (find_in(child, f, out)) return true;
    return false;
}

bool PaintManager::find_paint(const MessageFilter& f, MSG& out) const {
    if (!maybe_pending_) return false;
    const auto& tops = window_manager().windows().top_levels();
    // Bottom of the stack first, so that the window on top is painted last.
    for (auto it = tops.rbegin(); it != tops.rend(); ++it)
        if (find_in(*it, f, out)) return true;
    // A filtered look may have passed over windows that need painting.
    if (f.hwnd == 0 && f.min == 0 && f.max == 0) maybe_pending_ = false;
    return false;
}

bool PaintManager::needs_paint() const {
    MSG m;
    return find_paint(MessageFilter{}, m);
}

gdi::Region PaintManager::visible_region(const Window& w, bool client) const {
    WindowManager& wm = window_manager();
    const Geometry& g = wm.geometry();
    if (!g.is_shown(w) || !w.redraw) return {};
    gdi::Region r(client ? g.client_rect_in_frame(w) : g.window_rect_in_frame(w));
    // A top-level window has no parent and skips this loop. Other top-level windows need no
    // cutting out, since each has a frame of its own.
    for (const Window* x = &w; x->parent;) {
        const Window* p = wm.windows().find(x->parent);
        if (!p) break;
        r.intersect(g.client_rect_in_frame(*p));
        if (r.empty()) return r;
        // Siblings lie in layers: opaque controls above transparent ones (labels,
        // frames), those above hollow ones (blank labels); within a layer the
        // earlier sibling lies above. A dialog has dozens of them, and most lie
        // beside the region, which they leave as it is whatever their layer.
        const POINT origin = g.client_origin_in_frame(*p);
        const int x_layer = layer(*x);
        bool earlier = true;
        for (HWND s : p->children) {
            if (s == x->handle) {
                earlier = false;
                continue;
            }
            const Window* sib = wm.windows().find(s);
            if (!sib || !sib->visible_flag()) continue;
            const RECT in_frame = Geometry::offset(sib->rect, origin.x, origin.y);
            if (!r.intersects(in_frame)) continue;
            const int l = layer(*sib);
            // A transparent x (1) loses area to an opaque sibling (0) even if that one comes
            // later, to another transparent one only if it comes earlier, and to a hollow one (2)
            // not at all.
            if (l < x_layer || (l == x_layer && earlier)) r.subtract(in_frame);
        }
        // The next turn cuts out the siblings above the parent in the same way, up to the
        // top-level window.
        x = p;
    }
    // Shown children are cut out whatever their layer, transparent ones included.
    for (HWND h : w.children)
        if (const Window* c = wm.windows().find(h); c && c->visible_flag()) r.subtract(g.window_rect_in_frame(*c));
    return r;
}

HDC PaintManager::make_dc(Window& w, bool whole_window, const gdi::Region* limit) {
    WindowManager& wm = window_manager();
    if (w.handle == wm.windows().desktop()) {
        gdi::Surface desktop{desktop_frame_.pixels.data(), 1, 1};
        // The empty clip region keeps drawing off the single pixel.
        HDC hdc = gdi::create_surface_dc(desktop, 0, 0, gdi::Region());
        if (hdc) dcs_[hdc] = OpenDC{w.handle, 0, gdi::Region()};
        return hdc;
    }
    Window* top = wm.windows().top_level_of(w.handle);
    if (!top || !top->top) return 0;
    // Both regions are in frame coordinates; the origin passed below moves only the drawing, not
    // this clip.
    gdi::Region clip = visible_region(w, !whole_window);
    if (limit) clip.intersect(*limit);
    host::Image& frame = top->top->frame;
    gdi::Surface surface{frame.pixels.empty() ? nullptr : frame.pixels.data(), frame.width, frame.height};
    POINT o = whole_window ? wm.geometry().window_origin_in_frame(w) : wm.geometry().client_origin_in_frame(w);
    HDC hdc = gdi::create_surface_dc(surface, o.x, o.y, clip);
    if (!hdc) return 0;
    gdi::set_dc_window(hdc, w.handle);
    // Recorded so that release_dc accepts the handle and forget can find it by window.
    dcs_[hdc] = OpenDC{w.handle, top->handle, clip};
    return hdc;
}

HDC PaintManager::get_dc(Window& w, bool whole_window) { return make_dc(w, whole_window, nullptr); }

int PaintManager::release_dc(HDC hdc) {
    auto it = dcs_.find(hdc);
    if (it == dcs_.end()) return 0;
    dcs_.erase(it);
    DeleteDC(hdc);
    return 1;
}

HDC PaintManager::begin_paint(Window& w, PAINTSTRUCT* ps) {
    WindowManager& wm = window_manager();
    wm.caret().suspend(w.handle);
    gdi::Region update = w.update;
    bool erase = w.erase_pending;
    // Cleared before WM_ERASEBKGND is sent, so an area invalidated during the erase starts a new
    // region and gets its own WM_PAINT. From here on the local copy describes this paint.
    w.update.clear();
    w.erase_pending = false;
    POINT o = wm.geometry().client_origin_in_frame(w);
    gdi::Region limit = update;
    limit.offset(o.x, o.y);
    HDC hdc = make_dc(w, false, &limit);
    BOOL erased = FALSE;
    if (erase && hdc) erased = wm.send(w.handle, WM_ERASEBKGND, hdc, 0) != 0;
    if (ps) {
        ps->hdc = hdc;
        // Tells the painter to erase for itself when the window procedure answered zero or there
        // was no DC; the pending flag is already gone by then.
        ps->fErase = erase && !erased;
        ps->rcPaint = update.empty() ? RECT{0, 0, 0, 0} : update.bounds();
    }
    return hdc;
}

void PaintManager::end_paint(Window& w, const PAINTSTRUCT* ps) {
    if (ps && ps->hdc) release_dc(ps->hdc);
    window_manager().caret().resume(w.handle);
}

void PaintManager::update_window(Window& w) {
    // Sent straight to the window procedure, past the message loop, and for this window only, not
    // its children.
    if (!w.update.empty() && painting_allowed(w)) window_manager().send(w.handle, WM_PAINT, 0, 0);
}

void PaintManager::expose_in_parent(Window& w, const RECT& rect) {
    WindowManager& wm = window_manager();
    Window* p = wm.windows().find(w.parent);
    if (!p) return;
    invalidate(*p, &rect, true);
    // Siblings below the window show through where it was.
    bool below = false;
    for (HWND s : p->children) {
        if (s == w.handle) {
            below = true;
            continue;
        }
        Window* sib = wm.windows().find(s);
        if (!below || !sib || !sib->visible_flag()) continue;
        // From parent coordinates to the sibling's window, then its client: a rect starting at x =
        // 70 over a sibling at 50 gives 20, and 19 after a border of 1.
        RECT r{rect.left - sib->rect.left, rect.top - sib->rect.top, rect.right - sib->rect.left,
               rect.bottom - sib->rect.top};
        sib->frame_dirty = true;
        RECT in = wm.geometry().insets(*sib);
        RECT c = Geometry::offset(r, -in.left, -in.top);
        invalidate(*sib, &c, true);
    }
}

void PaintManager::draw_frame(Window& w) {
    WindowManager& wm = window_manager();
    // Cleared before drawing, so a redraw_non_client call from the handler's own paint holds for
    // the next round.
    w.frame_dirty = false;
    bool border = w.is_child() && (w.style & WS_BORDER);
    NonClientHandler* handler = w.non_client.get();
    if (!border && !handler) return;
    gdi::Region limit = visible_region(w, false);
    // What remains is the border and the bands, so neither can draw over the client area.
    limit.subtract(wm.geometry().client_rect_in_frame(w));
    if (limit.empty()) return;
    HDC hdc = make_dc(w, true, &limit);
    if (!hdc) return;
    if (border) {
        RECT r{0, 0, w.width(), w.height()};
        HBRUSH frame = CreateSolidBrush(GetSysColor(COLOR_WINDOWFRAME));
        FrameRect(hdc, &r, frame);
        DeleteObject(frame);
    }
    if (handler) {
        if (border) SetViewportOrg(hdc, 1, 1);
        handler->paint(w.handle, hdc);
    }
    release_dc(hdc);
}

void PaintManager::draw_frames() {
    WindowManager& wm = window_manager();
    // Handles are gathered first because a handler's paint may create or destroy windows, which
    // would upset a walk over the table; each one is then looked up afresh.
    std::vector<HWND> dirty;
    for (const auto& [hwnd, w] : wm.windows().all_windows())
        if (w->frame_dirty && painting_allowed(*w)) dirty.push_back(hwnd);
    for (HWND h : dirty)
        if (Window* w = wm.windows().find(h)) draw_frame(*w);
}

void PaintManager::present_dirty() {
    WindowManager& wm = window_manager();
    host::Display* display = kernel::host().display;
    for (HWND h : wm.windows().top_levels()) {
        Window* w = wm.windows().find(h);
        if (!w || !w->top || w->top->frame.pixels.empty()) continue;
        w->top->dirty.add(gdi::take_dirty(w->top->frame.pixels.data()));
        // Without a display or a native window the dirty region is kept and goes on growing until
        // it can be presented.
        if (w->top->dirty.empty() || !display || !w->top->native) continue;
        std::vector<host::Rect> rects;
        for (const RECT& r : w->top->dirty.rects())
            rects.push_back({r.left, r.top, r.right - r.left, r.bottom - r.top});
        w->top->dirty.clear();
        display->present(w->top->native, w->top->frame, rects);
    }
}

void PaintManager::present_all(Window& top) {
    if (!top.top) return;
    top.top->dirty.add(RECT{0, 0, top.top->frame.width, top.top->frame.height});
    present_dirty();
}

void PaintManager::forget(Window& w) {
    for (auto it = dcs_.begin(); it != dcs_.end();) {
        if (it->second.hwnd == w.handle) {
            DeleteDC(it->first);
            // erase returns the next entry, which keeps the walk valid.
            it = dcs_.erase(it);
        } else {
            ++it;
        }
    }
    // The surface is named by the address of its pixels, so this must run while the window still
    // holds its frame.
    if (w.top && !w.top->frame.pixels.empty()) gdi::forget_surface(w.top->frame.pixels.data());
}

}  // namespace platform::user
