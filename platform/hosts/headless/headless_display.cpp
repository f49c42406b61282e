/*
 * Keeps window state in windows_, keyed by id, and the z-order in stacking_, which holds the same
 * ids with the top-most last. Creation and destruction change both together, because the hit tests
 * look up stacked ids with at(), which throws for a missing one. Setters given an unknown id do
 * nothing. Pixels reach a window's screen through copy_rect(), both when a frame is presented and
 * when a resize carries old content over.
 */
#include "platform/hosts/headless/headless_display.h"

#include <algorithm>

namespace platform::host::headless {

namespace {

// Negative sizes become 0, giving an image with no pixels. The cast comes before the
// multiplication so that the product is computed in size_t, not int.
Image blank(int width, int height) {
    Image image;
    image.width = std::max(width, 0);
    image.height = std::max(height, 0);
    image.pixels.assign(static_cast<size_t>(image.width) * image.height, kNeverPresented);
    return image;
}

// Copies the part of `from` that lies in both images and in the rectangle.
void copy_rect(const Image& from, Image& to, Rect r) {
    // Clips to both images: a rectangle at x -5 with width 20 gives x0 = 0 and x1 = 15 when both
    // images are at least 15 wide.
    int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    int x1 = std::min({r.x + r.width, from.width, to.width});
    int y1 = std::min({r.y + r.height, from.height, to.height});
    for (int y = y0; y < y1; ++y) {
        const uint32_t* src = &from.pixels[static_cast<size_t>(y) * from.width];
        // max() turns a rectangle that ends left of the image, where x1 is below x0, into an empty
        // range instead of a reversed one.
        std::copy(src + x0, src + std::max(x0, x1), &to.pixels[static_cast<size_t>(y) * to.width + x0]);
    }
}

}  // namespace

NativeWindow HeadlessDisplay::create_window(const WindowDesc& desc) {
    HeadlessWindow w;
    w.kind = desc.kind;
    w.owner = desc.owner;
    w.x = desc.x;
    w.y = desc.y;
    w.width = desc.width;
    w.height = desc.height;
    w.title = desc.title;
    w.resizable = desc.resizable;
    w.minimizable = desc.minimizable;
    w.visible = desc.visible;
    if (desc.icon) w.icon = *desc.icon;
    w.screen = blank(desc.width, desc.height);
    // Ids count up from 1 and a destroyed window's id is not handed out again, so 0 can mean no
    // window in focused_ and in the lookups' results.
    NativeWindow id = next_id_++;
    windows_.emplace(id, std::move(w));
    stacking_.push_back(id);
    if (desc.visible) focused_ = id;
    return id;
}

void HeadlessDisplay::destroy_window(NativeWindow window) {
    windows_.erase(window);
    std::erase(stacking_, window);
    if (focused_ == window) focused_ = 0;
}

HeadlessWindow* HeadlessDisplay::find(NativeWindow window) {
    auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : &it->second;
}

const HeadlessWindow* HeadlessDisplay::window(NativeWindow window) const {
    auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : &it->second;
}

void HeadlessDisplay::set_title(NativeWindow window, const std::string& utf8) {
    if (HeadlessWindow* w = find(window)) w->title = utf8;
}

void HeadlessDisplay::set_icon(NativeWindow window, const Image& icon) {
    if (HeadlessWindow* w = find(window)) w->icon = icon;
}

void HeadlessDisplay::set_visible(NativeWindow window, bool visible) {
    HeadlessWindow* w = find(window);
    if (!w) return;
    w->visible = visible;
    if (visible)
        focused_ = window;
    else if (focused_ == window)
        focused_ = 0;
}

void HeadlessDisplay::set_geometry(NativeWindow window, int x, int y, int width, int height) {
    HeadlessWindow* w = find(window);
    if (!w) return;
    w->x = x;
    w->y = y;
    // A pure move ends here and leaves the screen image as it is.
    if (width == w->width && height == w->height) return;
    // A resized window keeps the pixels that still fit, as a desktop does until
    // the program presents the new area.
    Image screen = blank(width, height);
    copy_rect(w->screen, screen, {0, 0, width, height});
    w->screen = std::move(screen);
    w->width = width;
    w->height = height;
}

void HeadlessDisplay::minimize(NativeWindow window) {
    HeadlessWindow* w = find(window);
    if (w && w->minimizable) w->minimized = true;
}

void HeadlessDisplay::restore(NativeWindow window) {
    if (HeadlessWindow* w = find(window)) w->minimized = false;
}

void HeadlessDisplay::raise(NativeWindow window) {
    // An unknown id must not enter stacking_, or window_at() would look for it in windows_ and
    // throw.
    if (!find(window)) return;
    std::erase(stacking_, window);
    stacking_.push_back(window);
}

void HeadlessDisplay::take_focus(NativeWindow window) {
    const HeadlessWindow* w = find(window);
    if (w && shown(*w)) focused_ = window;
}

void HeadlessDisplay::present(NativeWindow window, const Image& frame, const std::vector<Rect>& dirty) {
    HeadlessWindow* w = find(window);
    if (!w) return;
    for (const Rect& r : dirty) copy_rect(frame, w->screen, r);
    // Counts calls, not rectangles: a present with an empty dirty list adds one as well.
    ++w->presents;
}

NativeWindow HeadlessDisplay::window_at(int screen_x, int screen_y) const {
    for (auto it = stacking_.rbegin(); it != stacking_.rend(); ++it) {
        const HeadlessWindow& w = windows_.at(*it);
        // The right and bottom edges are exclusive: a window at x 10 with width 5 covers 10 to 14,
        // so windows side by side share no point.
        if (shown(w) && screen_x >= w.x && screen_x < w.x + w.width && screen_y >= w.y && screen_y < w.y + w.height)
            return *it;
    }
    return 0;
}

NativeWindow HeadlessDisplay::top_window() const {
    for (auto it = stacking_.rbegin(); it != stacking_.rend(); ++it)
        if (shown(windows_.at(*it))) return *it;
    return 0;
}

}  // namespace platform::host::headless
