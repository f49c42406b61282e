/*
 * Finds positions by climbing from a window to its parents, since a child's rectangle is relative
 * to its parent's client area and a top-level one's to the screen. The window and client origin
 * methods call each other, one level higher each time, until they reach a window without a parent.
 * Nothing is cached, so a moved window is right at the next call. The hit tests build on these
 * origins and take screen points.
 */
#include "platform/user/core/geometry.h"

#include <algorithm>

namespace platform::user {

// The RECT holds four widths, not a rectangle.
RECT Geometry::insets(const Window& w) const {
    RECT r = w.band;
    if (w.is_child() && (w.style & WS_BORDER)) {
        r.left += 1;
        r.top += 1;
        r.right += 1;
        r.bottom += 1;
    }
    return r;
}

RECT Geometry::client_rect(const Window& w) const {
    RECT in = insets(w);
    // A child 100 wide with a border and no bands has a client width of 98. A window smaller than
    // its insets gets 0, not a negative size.
    return {0, 0, std::max(0, w.width() - in.left - in.right), std::max(0, w.height() - in.top - in.bottom)};
}

// For a top-level window at x 100 with a left inset of 4, a child at 10 lies at 100 + 4 + 10 =
// 114; in the frame's coordinates it is 14.
POINT Geometry::window_origin_on_screen(const Window& w) const {
    if (!w.parent) return {w.rect.left, w.rect.top};
    const Window* p = windows_.find(w.parent);
    if (!p) return {w.rect.left, w.rect.top};
    POINT o = client_origin_on_screen(*p);
    return {o.x + w.rect.left, o.y + w.rect.top};
}

POINT Geometry::client_origin_on_screen(const Window& w) const {
    POINT o = window_origin_on_screen(w);
    RECT in = insets(w);
    return {o.x + in.left, o.y + in.top};
}

RECT Geometry::window_rect_on_screen(const Window& w) const {
    POINT o = window_origin_on_screen(w);
    return {o.x, o.y, o.x + w.width(), o.y + w.height()};
}

POINT Geometry::window_origin_in_frame(const Window& w) const {
    if (!w.parent) return {0, 0};
    const Window* p = windows_.find(w.parent);
    if (!p) return {0, 0};
    POINT o = client_origin_in_frame(*p);
    return {o.x + w.rect.left, o.y + w.rect.top};
}

POINT Geometry::client_origin_in_frame(const Window& w) const {
    POINT o = window_origin_in_frame(w);
    RECT in = insets(w);
    return {o.x + in.left, o.y + in.top};
}

RECT Geometry::window_rect_in_frame(const Window& w) const {
    POINT o = window_origin_in_frame(w);
    return {o.x, o.y, o.x + w.width(), o.y + w.height()};
}

RECT Geometry::client_rect_in_frame(const Window& w) const {
    POINT o = client_origin_in_frame(w);
    RECT c = client_rect(w);
    return offset(c, o.x, o.y);
}

// A parent that cannot be found makes the window count as not visible.
bool Geometry::is_visible_chain(const Window& w) const {
    for (const Window* x = &w; x; x = x->parent ? windows_.find(x->parent) : nullptr) {
        if (!x->visible_flag()) return false;
        if (!x->parent) return true;
    }
    return false;
}

bool Geometry::is_shown(const Window& w) const {
    // This test must come first: it proves that every parent up to the top exists, so the loop
    // below cannot meet a null.
    if (!is_visible_chain(w)) return false;
    const Window* top = &w;
    while (top->parent) top = windows_.find(top->parent);
    return !(top->style & WS_MINIMIZE);
}

// Unlike visibility, a chain broken by a missing parent still counts as enabled.
bool Geometry::is_enabled_chain(const Window& w) const {
    for (const Window* x = &w; x; x = x->parent ? windows_.find(x->parent) : nullptr)
        if (x->disabled_flag()) return false;
    return true;
}

HWND Geometry::deepest_at(const Window& top, POINT screen) const {
    if (!is_shown(top) || !contains(window_rect_on_screen(top), screen)) return 0;
    const Window* w = &top;
    for (;;) {
        POINT c = client_origin_on_screen(*w);
        RECT client = offset(client_rect(*w), c.x, c.y);
        // A point on the border or in a band belongs to this window, so its children are not
        // tried.
        if (!contains(client, screen)) return w->handle;
        const Window* hit = nullptr;
        // The first child that holds the point wins, so the order of the list decides between
        // overlapping ones. Disabled children are found too, while one whose data calls itself
        // transparent lets the point through. Its own visible flag is enough, as its ancestors
        // were checked on the way down.
        for (HWND h : w->children) {
            const Window* child = windows_.find(h);
            if (child && child->visible_flag() && !(child->data && child->data->transparent(child->style)) &&
                contains(window_rect_on_screen(*child), screen)) {
                hit = child;
                break;
            }
        }
        if (!hit) return w->handle;
        w = hit;
    }
}

HWND Geometry::top_level_at(POINT screen) const {
    for (HWND h : windows_.top_levels()) {
        const Window* w = windows_.find(h);
        // A top-level rectangle is already in screen coordinates, so it is compared directly.
        if (w && is_shown(*w) && contains(w->rect, screen)) return h;
    }
    return 0;
}

}  // namespace platform::user
