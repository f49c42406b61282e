/*
 * Keeps the window records by handle, together with the order among siblings. The desktop is a
 * record of its own, but its children are the list of top-level windows, whose parent field is 0.
 * add() only assigns a handle; link() makes the window part of the tree, and unlink() must come
 * before remove(). The front of the top-level list is the topmost window.
 */
#include "platform/user/core/window_table.h"

#include <algorithm>

#include "platform/host/host.h"
#include "platform/kernel/host_in_use.h"

namespace platform::user {

WindowTable::WindowTable() { make_desktop(); }

// The screen size is read once, when the desktop is made; with no display it is 1024 by 768.
void WindowTable::make_desktop() {
    auto desktop = std::make_shared<Window>();
    desktop->style = WS_VISIBLE;
    desktop->text = "";
    auto* display = kernel::host().display;
    host::Rect screen = display ? display->screen() : host::Rect{0, 0, 1024, 768};
    desktop->rect = {screen.x, screen.y, screen.x + screen.width, screen.y + screen.height};
    desktop_ = table_.add(desktop);
    desktop->handle = desktop_;
    desktop->created = true;
}

Window* WindowTable::find(HWND hwnd) const { return hwnd ? table_.find(hwnd) : nullptr; }

HWND WindowTable::add(std::shared_ptr<Window> window) {
    Window* w = window.get();
    HWND hwnd = table_.add(std::move(window));
    w->handle = hwnd;
    return hwnd;
}

void WindowTable::remove(HWND hwnd) {
    if (hwnd != desktop_) table_.remove(hwnd);
}

// Returns a reference to the live list, so copy it before doing anything that links or unlinks
// windows. An unknown handle gets a shared empty list.
const std::vector<HWND>& WindowTable::children_of(HWND hwnd) const {
    if (hwnd == desktop_) return top_levels_;
    static const std::vector<HWND> none;
    Window* w = find(hwnd);
    return w ? w->children : none;
}

// A new child goes behind its siblings, a new top-level window in front of the others.
void WindowTable::link(Window& window) {
    if (window.parent) {
        if (Window* p = find(window.parent)) p->children.push_back(window.handle);
    } else {
        top_levels_.insert(top_levels_.begin(), window.handle);
    }
}

// If the parent's record is gone the top-level list is searched, where a child's handle is not
// found and nothing is erased.
void WindowTable::unlink(Window& window) {
    std::vector<HWND>& siblings = window.parent && find(window.parent) ? find(window.parent)->children : top_levels_;
    std::erase(siblings, window.handle);
}

void WindowTable::raise(HWND top_level) {
    auto it = std::find(top_levels_.begin(), top_levels_.end(), top_level);
    if (it == top_levels_.end()) return;
    top_levels_.erase(it);
    top_levels_.insert(top_levels_.begin(), top_level);
}

// With top-level windows 7, 5, 3 in that order, the next after 5 is 3, the previous is 7, and the
// previous of 7 is 0.
HWND WindowTable::related(HWND hwnd, UINT relation) const {
    Window* w = find(hwnd);
    if (!w) return 0;
    if (relation == GW_OWNER) return w->owner;
    if (relation == GW_CHILD) {
        const std::vector<HWND>& c = children_of(hwnd);
        return c.empty() ? 0 : c.front();
    }
    if (hwnd == desktop_) return 0;
    const std::vector<HWND>& s = w->parent ? children_of(w->parent) : top_levels_;
    auto it = std::find(s.begin(), s.end(), hwnd);
    if (it == s.end()) return 0;
    switch (relation) {
        case GW_HWNDFIRST:
            return s.front();
        case GW_HWNDLAST:
            return s.back();
        case GW_HWNDNEXT:
            return it + 1 == s.end() ? 0 : *(it + 1);
        case GW_HWNDPREV:
            return it == s.begin() ? 0 : *(it - 1);
        default:
            return 0;
    }
}

// Climbs parents, not owners, so an owned dialog is its own top-level window. The desktop gives
// nullptr.
Window* WindowTable::top_level_of(HWND hwnd) const {
    Window* w = find(hwnd);
    while (w && w->parent) w = find(w->parent);
    return w && w->handle != desktop_ ? w : nullptr;
}

// A window is not its own descendant, and the desktop is no ancestor of top-level windows, as
// their parent is 0.
bool WindowTable::is_descendant(HWND ancestor, HWND hwnd) const {
    Window* w = find(hwnd);
    while (w && w->parent) {
        if (w->parent == ancestor) return true;
        w = find(w->parent);
    }
    return false;
}

// Sends nothing and leaves host windows alone, so WindowManager::forget_windows() destroys those
// first.
void WindowTable::reset() {
    table_.clear();
    top_levels_.clear();
    make_desktop();
}

}  // namespace platform::user
