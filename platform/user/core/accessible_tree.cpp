/*
 * Presents windows, list items and menus as one tree of objects, computed from the window manager
 * on each question instead of being stored. An id carries the handles that find its object again,
 * so describe, child and the actions decode it, check that the object still stands, and answer or
 * refuse. A window's children come in a fixed order: menu bar, child windows, an adopted window,
 * then items; index_of, first_item_index and child must agree on it. What only a class knows comes
 * from its AccessibleKind, and menus come through menus_, which may be null.
 */
#include "platform/user/core/accessible_tree.h"

#include <algorithm>
#include <climits>

#include "platform/user/core/window_manager.h"

namespace platform::user {

namespace {

using Id = host::AccessibleId;
using host::AccessibleNode;
using host::AccessibleRole;

// An id is its object's kind in the top byte and the handles and indices that
// find it again below.
enum ObjectKind : uint64_t {
    kApplicationObject = 0,
    kWindowObject = 1,
    kItemObject = 2,
    kBarObject = 3,
    kMenuObject = 4
};
constexpr int kKindShift = 56;

ObjectKind kind_of(Id id) { return static_cast<ObjectKind>(id >> kKindShift); }
// The low 16 bits hold the window handle in window, item, bar and menu ids alike, so this works
// without looking at the kind first.
HWND handle_of(Id id) { return static_cast<HWND>(id & 0xFFFF); }
// The mask drops the top bit of the 32-bit index field, so the result is never negative and
// callers need only check the upper bound.
int item_of(Id id) { return static_cast<int>((id >> 16) & 0x7FFFFFFF); }
HMENU menu_of(Id id) { return static_cast<HMENU>((id >> 16) & 0xFFFF); }
int position_of(Id id) { return static_cast<int>((id >> 32) & 0xFFFF); }

host::AccessibleRect screen_rect(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

// Right and bottom edges are outside, so a point on the border between two touching rectangles
// belongs to just one of them.
bool contains(const host::AccessibleRect& r, int x, int y) {
    return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

bool intersects(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool is_static_text(const Window& w) {
    // The window itself is asked whether it is static, so a class of any name that answers
    // DLGC_STATIC can serve as a label. The message goes out only for a visible window with text,
    // since the cheaper tests come first.
    return w.visible_flag() && !w.text.empty() && (SendMessage(w.handle, WM_GETDLGCODE, 0, 0) & DLGC_STATIC);
}

// How far a label stands from the control it names, when it stands directly
// above it (their columns overlap) or directly to its left (their rows do); -1
// when it stands anywhere else or further than two of its own lines away.
int label_gap(const RECT& label, const RECT& control) {
    // Dialog units round to pixels: a label that ends where its control
    // begins may reach a pixel or two into it.
    constexpr int kSlack = 2;
    // For a label 13 units high the limit is 26: a control starting 3 below its bottom gives a gap
    // of 3, while one starting 30 below gives -1. The "no match" value of -1 also passes the final
    // comparison and is returned as it is.
    int limit = 2 * (label.bottom - label.top);
    int gap = -1;
    if (label.left < control.right && control.left < label.right && label.top < control.top &&
        label.bottom <= control.top + kSlack)
        gap = std::max(0, static_cast<int>(control.top - label.bottom));
    else if (label.top < control.bottom && control.top < label.bottom && label.left < control.left &&
             label.right <= control.left + kSlack)
        gap = std::max(0, static_cast<int>(control.left - label.right));
    return gap <= limit ? gap : -1;
}

}  // namespace

Id AccessibleTree::window_id(HWND hwnd) { return (uint64_t{kWindowObject} << kKindShift) | hwnd; }

// Item 3 of window 0x12 becomes 0x0200000000030012: kind 2 in the top byte, the index from bit 16,
// the handle in the low 16 bits. Going through uint32_t keeps a negative index from spreading its
// sign bits into the kind.
Id AccessibleTree::item_id(HWND list, int index) {
    return (uint64_t{kItemObject} << kKindShift) | (uint64_t{static_cast<uint32_t>(index)} << 16) | list;
}

Id AccessibleTree::bar_id(HWND top) { return (uint64_t{kBarObject} << kKindShift) | top; }

// Position 2 of menu 5 under window 0x12 becomes 0x0400000200050012. The position sits above the
// menu handle here, so item_of must not be used on a menu id.
Id AccessibleTree::menu_item_id(HWND top, HMENU menu, int position) {
    return (uint64_t{kMenuObject} << kKindShift) | (uint64_t{static_cast<uint16_t>(position)} << 32) |
           (uint64_t{menu} << 16) | top;
}

// ---- Where windows stand ----

bool AccessibleTree::exposed(const Window& w) const {
    WindowManager& wm = window_manager();
    if (w.handle == wm.windows().desktop()) return false;
    const AccessibleKind* kind = kinds_.of(w);
    if (kind && !kind->exposed(w)) return false;
    if (kind) {
        // An adopted window stands or falls with the window it is shown under; its own parent and
        // visible flag are not consulted.
        if (HWND adopter = kind->adopter(w)) {
            Window* a = wm.windows().find(adopter);
            return a && exposed(*a);
        }
    }
    // A top-level window must have its visible flag set, but a child needs only an exposed parent.
    // Hidden children therefore stay in the tree and differ just in their states, which keeps
    // sibling indices steady when one is shown or hidden.
    if (!w.parent) return w.top && w.top->kind == host::WindowKind::Normal && w.visible_flag();
    Window* parent = wm.windows().find(w.parent);
    return parent && exposed(*parent);
}

// Makes the top-level checks of exposed() without the visible flag, so it gives the same answer
// for a window that is hidden at the moment.
bool AccessibleTree::is_window(const Window& w) const {
    if (w.parent || !w.top || w.top->kind != host::WindowKind::Normal) return false;
    const AccessibleKind* kind = kinds_.of(w);
    return !kind || kind->exposed(w);
}

// The order is that of all_windows(), not the stacking order. Both child() and index_of() number
// the application's children from this list, so they must keep sharing it.
std::vector<HWND> AccessibleTree::top_levels() const {
    std::vector<HWND> tops;
    for (const auto& [handle, w] : window_manager().windows().all_windows())
        if (!w->parent && exposed(*w)) tops.push_back(handle);
    return tops;
}

std::vector<HWND> AccessibleTree::window_children(const Window& w) const {
    WindowManager& wm = window_manager();
    std::vector<HWND> children;
    for (HWND c : wm.windows().children_of(w.handle)) {
        Window* cw = wm.windows().find(c);
        if (!cw || !exposed(*cw)) continue;
        const AccessibleKind* kind = kinds_.of(*cw);
        // An adopted window is listed by its adopter below; taking it here too could give it two
        // places in the tree.
        if (kind && kind->adopter(*cw)) continue;
        children.push_back(c);
    }
    if (const AccessibleKind* kind = kinds_.of(w))
        if (HWND adopted = kind->adopted(w); adopted && wm.windows().find(adopted)) children.push_back(adopted);
    return children;
}

// The adopter comes before the real parent, matching where window_children() lists the window.
Id AccessibleTree::parent_of(const Window& w) const {
    if (const AccessibleKind* kind = kinds_.of(w))
        if (HWND adopter = kind->adopter(w)) return window_id(adopter);
    return w.parent ? window_id(w.parent) : host::kAccessibleApplication;
}

// Searches the same lists child() walks, so child(parent, index_of(w)) leads back to w. Gives -1
// for a window outside the tree or one its parent does not list.
int AccessibleTree::index_of(const Window& w) const {
    if (!exposed(w)) return -1;
    Id parent = parent_of(w);
    if (parent == host::kAccessibleApplication) {
        std::vector<HWND> tops = top_levels();
        auto it = std::find(tops.begin(), tops.end(), w.handle);
        return it == tops.end() ? -1 : static_cast<int>(it - tops.begin());
    }
    Window* p = window_manager().windows().find(handle_of(parent));
    if (!p) return -1;
    std::vector<HWND> siblings = window_children(*p);
    auto it = std::find(siblings.begin(), siblings.end(), w.handle);
    if (it == siblings.end()) return -1;
    // The bar takes index 0 of a top-level window and pushes its child windows up by one: the
    // first child window is then at index 1.
    int bar = menus_ && !p->parent && menus_->bar(p->handle) ? 1 : 0;
    return bar + static_cast<int>(it - siblings.begin());
}

// Counts everything that comes before the items. With a bar and two child windows, item 0 is child
// number 3.
int AccessibleTree::first_item_index(const Window& w) const {
    int bar = menus_ && !w.parent && menus_->bar(w.handle) ? 1 : 0;
    return bar + static_cast<int>(window_children(w).size());
}

HWND AccessibleTree::menu_owner(HMENU menu) const {
    if (!menus_ || !menu) return 0;
    for (HWND top : top_levels()) {
        HMENU bar = menus_->bar(top);
        HMENU m;
        int p;
        // The menu may be the bar itself or a popup at any depth below it. Where the popup opens
        // does not matter here, so m and p are discarded.
        if (bar && (bar == menu || menus_->opener(bar, menu, m, p))) return top;
    }
    return 0;
}

// ---- Labels ----

// A list or a field has no text of its own: a static text names it. The one
// just before it in the tab order does, as on the old platform, when it stands
// where a label stands (above the control or to its left, close by); else the
// nearest one standing there, so that a template whose labels follow their
// controls still names each control by its own label.
HWND AccessibleTree::label_of(const Window& control) const {
    WindowManager& wm = window_manager();
    if (!control.parent) return 0;
    const std::vector<HWND>& siblings = wm.windows().children_of(control.parent);
    auto at = std::find(siblings.begin(), siblings.end(), control.handle);
    if (at == siblings.end()) return 0;
    if (at != siblings.begin()) {
        Window* before = wm.windows().find(*(at - 1));
        // The preceding sibling wins as soon as it stands in a label's place, even if another
        // static text is closer.
        if (before && is_static_text(*before) && label_gap(before->rect, control.rect) >= 0) return before->handle;
    }
    HWND best = 0;
    int best_gap = INT_MAX, best_left = INT_MAX;
    for (HWND s : siblings) {
        Window* label = wm.windows().find(s);
        if (!label || s == control.handle || !is_static_text(*label)) continue;
        int gap = label_gap(label->rect, control.rect);
        if (gap < 0) continue;
        // Of two labels at the same gap the leftmost wins; if their left edges match as well, the
        // earlier sibling stays.
        if (gap < best_gap || (gap == best_gap && label->rect.left < best_left)) {
            best = s;
            best_gap = gap;
            best_left = label->rect.left;
        }
    }
    return best;
}

// Runs label_of() for the siblings instead of measuring again, so label_for and labelled_by cannot
// disagree. If one text labels several controls, the first in sibling order is returned.
HWND AccessibleTree::labelled_control(const Window& label) const {
    WindowManager& wm = window_manager();
    if (!label.parent || !is_static_text(label)) return 0;
    for (HWND s : wm.windows().children_of(label.parent)) {
        Window* c = wm.windows().find(s);
        if (!c || s == label.handle) continue;
        const AccessibleKind* kind = kinds_.of(*c);
        if (kind && kind->labelled_by_text() && label_of(*c) == label.handle) return s;
    }
    return 0;
}

// ---- Describing ----

void AccessibleTree::describe_window(const Window& w, AccessibleNode& node) const {
    WindowManager& wm = window_manager();
    const Geometry& g = wm.geometry();
    node.role = w.parent ? AccessibleRole::Panel : AccessibleRole::Frame;
    node.name = accessible_name(w.text);
    if (g.is_enabled_chain(w)) node.states |= host::kStateEnabled | host::kStateSensitive;
    if (w.visible_flag()) node.states |= host::kStateVisible;
    bool showing = g.is_shown(w);
    // A child that lies wholly outside its parent's client area is not showing, even though its
    // flags say it is shown. Both rectangles are brought to screen coordinates before they are
    // compared.
    if (showing && w.parent)
        if (Window* p = wm.windows().find(w.parent))
            showing = intersects(
                g.window_rect_on_screen(w),
                Geometry::offset(g.client_rect(*p), g.client_origin_on_screen(*p).x, g.client_origin_on_screen(*p).y));
    if (showing) node.states |= host::kStateShowing;
    if (wm.focus().focus() == w.handle) node.states |= host::kStateFocused;
    if (!w.parent) {
        if (wm.focus().active() == w.handle) node.states |= host::kStateActive;
        if (w.style & WS_MINIMIZE) node.states |= host::kStateIconified;
        if (w.style & WS_THICKFRAME) node.states |= host::kStateResizable;
    }
    node.extents = screen_rect(g.window_rect_on_screen(w));
    node.parent = parent_of(w);
    node.index_in_parent = index_of(w);
    const AccessibleKind* kind = kinds_.of(w);
    // Set before the kind's describe() runs, like the other defaults, so the kind sees them and
    // can replace them.
    node.child_count = first_item_index(w) + (kind ? kind->item_count(w) : 0);
    if (kind) kind->describe(w, node);
    // Comes after the kind's describe() so that the label's text replaces any name set there. A
    // label with SS_NOPREFIX draws '&' as an ordinary character, so its ampersands stay in the
    // name.
    if (kind && kind->labelled_by_text()) {
        if (HWND label = label_of(w)) {
            Window* l = wm.windows().find(label);
            node.name = accessible_name(l->text, !(l->style & SS_NOPREFIX));
            node.labelled_by = window_id(label);
        }
    }
    if (HWND control = labelled_control(w)) node.label_for = window_id(control);
}

// The index is not checked here; describe() compares it with the kind's item count before calling.
void AccessibleTree::describe_item(const Window& w, int index, AccessibleNode& node) const {
    node.role = AccessibleRole::ListItem;
    node.parent = window_id(w.handle);
    node.index_in_parent = first_item_index(w) + index;
    if (window_manager().geometry().is_enabled_chain(w)) node.states |= host::kStateEnabled | host::kStateSensitive;
    if (w.visible_flag()) node.states |= host::kStateVisible;
    if (const AccessibleKind* kind = kinds_.of(w)) kind->describe_item(w, index, node);
}

bool AccessibleTree::describe_menu(Id id, AccessibleNode& node) const {
    if (!menus_) return false;
    HWND top = handle_of(id);
    Window* w = window_manager().windows().find(top);
    HMENU bar = menus_->bar(top);
    // The window must be exposed and still have a bar; an id kept from before either was lost is
    // refused.
    if (!w || !exposed(*w) || !bar) return false;
    if (kind_of(id) == kBarObject) {
        node.role = AccessibleRole::MenuBar;
        node.parent = window_id(top);
        node.index_in_parent = 0;
        node.child_count = menus_->count(bar);
        menus_->describe_bar(top, node);
        return true;
    }
    HMENU menu = menu_of(id);
    int position = position_of(id);
    HMENU opener_menu = 0;
    int opener_position = -1;
    // The search from the bar proves that the menu still belongs to this window and also yields
    // the item that opens it, which becomes the parent below.
    if (menu != bar && !menus_->opener(bar, menu, opener_menu, opener_position)) return false;
    // An id outlives changes to its menu: position 4 is refused once the menu has shrunk to four
    // items.
    if (position >= menus_->count(menu)) return false;
    // A popup is no object of its own. Its items hang directly from the item that opens it, or
    // from the bar when the menu is the bar.
    node.parent = menu == bar ? bar_id(top) : menu_item_id(top, opener_menu, opener_position);
    node.index_in_parent = position;
    HMENU popup = menus_->popup(menu, position);
    node.child_count = popup ? menus_->count(popup) : 0;
    menus_->describe(top, menu, position, node);
    return true;
}

bool AccessibleTree::describe(Id id, AccessibleNode& out) {
    // Cleared first, so nothing from an earlier call survives, even when the answer is false.
    out = AccessibleNode{};
    WindowManager& wm = window_manager();
    switch (kind_of(id)) {
        case kApplicationObject: {
            // Kind 0 is whatever has an empty top byte, so the whole id has to match before it
            // counts as the application.
            if (id != host::kAccessibleApplication) return false;
            out.role = AccessibleRole::Application;
            out.child_count = static_cast<int>(top_levels().size());
            return true;
        }
        case kWindowObject: {
            Window* w = wm.windows().find(handle_of(id));
            if (!w || !exposed(*w)) return false;
            describe_window(*w, out);
            return true;
        }
        case kItemObject: {
            Window* w = wm.windows().find(handle_of(id));
            const AccessibleKind* kind = w ? kinds_.of(*w) : nullptr;
            // A window without a kind has no items, and an index past the present count belongs to
            // an item that has gone.
            if (!kind || !exposed(*w) || item_of(id) >= kind->item_count(*w)) return false;
            describe_item(*w, item_of(id), out);
            return true;
        }
        case kBarObject:
        case kMenuObject:
            return describe_menu(id, out);
    }
    return false;
}

// ---- Walking ----

Id AccessibleTree::menu_child(HWND top, HMENU menu, int index) const {
    if (!menus_ || index < 0 || index >= menus_->count(menu)) return host::kNoAccessible;
    return menu_item_id(top, menu, index);
}

Id AccessibleTree::child(Id id, int index) {
    if (index < 0) return host::kNoAccessible;
    WindowManager& wm = window_manager();
    switch (kind_of(id)) {
        case kApplicationObject: {
            std::vector<HWND> tops = top_levels();
            return index < static_cast<int>(tops.size()) ? window_id(tops[static_cast<size_t>(index)])
                                                         : host::kNoAccessible;
        }
        case kWindowObject: {
            Window* w = wm.windows().find(handle_of(id));
            if (!w || !exposed(*w)) return host::kNoAccessible;
            if (menus_ && !w->parent && menus_->bar(w->handle)) {
                // From here index is reduced step by step past each group. With a bar, two child
                // windows and five items, index 4 becomes 3 after the bar and 1 after the windows,
                // which is item 1.
                if (index == 0) return bar_id(w->handle);
                --index;
            }
            std::vector<HWND> children = window_children(*w);
            if (index < static_cast<int>(children.size())) return window_id(children[static_cast<size_t>(index)]);
            index -= static_cast<int>(children.size());
            const AccessibleKind* kind = kinds_.of(*w);
            return kind && index < kind->item_count(*w) ? item_id(w->handle, index) : host::kNoAccessible;
        }
        case kBarObject:
            return menus_ ? menu_child(handle_of(id), menus_->bar(handle_of(id)), index) : host::kNoAccessible;
        case kMenuObject: {
            // The children of a menu item are those of the popup it opens; an item that opens none
            // has no children.
            HMENU popup = menus_ ? menus_->popup(menu_of(id), position_of(id)) : 0;
            return popup ? menu_child(handle_of(id), popup, index) : host::kNoAccessible;
        }
        // List items are leaves.
        case kItemObject:
            break;
    }
    return host::kNoAccessible;
}

// Down from id through the shown children that hold the point: a window's
// children come in creation order with the first on top, so the first one
// found at each level is the one a person sees there.
Id AccessibleTree::child_at_point(Id id, int x, int y) {
    // Also proves the object exists, which is why the window lookups below are used without a null
    // check.
    AccessibleNode node;
    if (!describe(id, node)) return host::kNoAccessible;
    if (kind_of(id) == kWindowObject) {
        Window* w = window_manager().windows().find(handle_of(id));
        const AccessibleKind* kind = kinds_.of(*w);
        if (kind && kind->item_count(*w) > 0) {
            // Items are put to the kind in one question instead of being described one by one,
            // which would be slow for a long list. If it finds none, the search goes on to the
            // child windows.
            int item = kind->item_at(*w, POINT{x, y});
            if (item >= 0) return item_id(w->handle, item);
        }
    }
    // Top-level windows overlap: the one on top of the stack is seen first.
    if (id == host::kAccessibleApplication) {
        WindowManager& wm = window_manager();
        // Uses the window manager's stacking list, while top_levels() of this class gives the
        // numbering order, which says nothing about what covers what.
        for (HWND top : wm.windows().top_levels()) {
            Window* w = wm.windows().find(top);
            if (!w || !exposed(*w) || !wm.geometry().is_shown(*w)) continue;
            if (contains(screen_rect(wm.geometry().window_rect_on_screen(*w)), x, y)) {
                Id deeper = child_at_point(window_id(top), x, y);
                return deeper != host::kNoAccessible ? deeper : window_id(top);
            }
        }
        return host::kNoAccessible;
    }
    int windows = node.child_count;
    // Leaves the items out of the loop, since item_at() has already answered for them.
    if (kind_of(id) == kWindowObject) windows = first_item_index(*window_manager().windows().find(handle_of(id)));
    for (int i = 0; i < windows; ++i) {
        Id c = child(id, i);
        AccessibleNode cn;
        if (c == host::kNoAccessible || !describe(c, cn) || !(cn.states & host::kStateShowing)) continue;
        if (contains(cn.extents, x, y)) {
            Id deeper = child_at_point(c, x, y);
            // When nothing deeper holds the point, the child itself is the answer, so the result
            // is the innermost object found.
            return deeper != host::kNoAccessible ? deeper : c;
        }
    }
    return host::kNoAccessible;
}

// ---- Doing ----

bool AccessibleTree::act(Id id, int action) {
    WindowManager& wm = window_manager();
    switch (kind_of(id)) {
        case kWindowObject:
        case kItemObject: {
            // The shared pointer keeps the Window object alive for the whole call, even if what
            // the action sets off destroys the window.
            std::shared_ptr<Window> held = wm.windows().hold(handle_of(id));
            const AccessibleKind* kind = held ? kinds_.of(*held) : nullptr;
            if (!kind || !exposed(*held) || !wm.geometry().is_enabled_chain(*held)) return false;
            // -1 stands for the window itself and passes the range check below, even for a kind
            // with no items.
            int item = kind_of(id) == kItemObject ? item_of(id) : -1;
            if (item >= kind->item_count(*held)) return false;
            return kind->act(*held, item, action);
        }
        case kMenuObject: {
            AccessibleNode node;
            // Menu items know the single action 0. The describe() call confirms that the item
            // still exists and that menus_ is set before it is used.
            if (action != 0 || !describe(id, node)) return false;
            return menus_->act(handle_of(id), menu_of(id), position_of(id));
        }
        default:
            return false;
    }
}

// Needs an enabled object, and reports what really happened: the window manager is asked
// afterwards where activation or focus ended up, because the request alone does not prove that it
// moved.
bool AccessibleTree::focus(Id id) {
    WindowManager& wm = window_manager();
    AccessibleNode node;
    if (!describe(id, node) || !(node.states & host::kStateSensitive)) return false;
    if (kind_of(id) == kItemObject) {
        HWND list = handle_of(id);
        // The list takes the focus first; if it cannot, the selection is left alone.
        if (!focus(window_id(list))) return false;
        return select(window_id(list), node.index_in_parent, true);
    }
    if (kind_of(id) != kWindowObject) return false;
    HWND hwnd = handle_of(id);
    Window* w = wm.windows().find(hwnd);
    // A top-level window is activated instead of focused, so it needs neither the focusable nor
    // the showing state asked of a child.
    if (!w->parent) {
        SetActiveWindow(hwnd);
        return wm.focus().active() == hwnd;
    }
    if (!(node.states & host::kStateFocusable) || !(node.states & host::kStateShowing)) return false;
    SetFocus(hwnd);
    return wm.focus().focus() == hwnd;
}

// Takes the id of the window that holds the items, not an item's id. The window is held during the
// call for the same reason as in act().
bool AccessibleTree::select(Id id, int child, bool selected) {
    if (kind_of(id) != kWindowObject) return false;
    WindowManager& wm = window_manager();
    std::shared_ptr<Window> held = wm.windows().hold(handle_of(id));
    const AccessibleKind* kind = held ? kinds_.of(*held) : nullptr;
    if (!kind || !exposed(*held) || !wm.geometry().is_enabled_chain(*held)) return false;
    return kind->select(*held, child, selected);
}

bool AccessibleTree::set_value(Id id, double value) {
    if (kind_of(id) != kWindowObject) return false;
    WindowManager& wm = window_manager();
    std::shared_ptr<Window> held = wm.windows().hold(handle_of(id));
    const AccessibleKind* kind = held ? kinds_.of(*held) : nullptr;
    // Refuses a window that has gone, left the tree, has no kind, or is disabled itself or through
    // a parent. The value's range is not checked here; it reaches the kind unchanged.
    if (!kind || !exposed(*held) || !wm.geometry().is_enabled_chain(*held)) return false;
    return kind->set_value(*held, value);
}

}  // namespace platform::user
