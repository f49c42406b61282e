/*
 * Builds a window's record step by step and takes it down again. create() looks up the class,
 * fills a record, has the window table give it a handle and link it, and gives a top-level window
 * a frame and a host window before the first message goes out. destroy() works in two passes over
 * the tree, send_destroy() while the records are all still there and then free_window() from the
 * leaves up. Messages run window procedures that may destroy windows, so handles are looked up
 * again after a send, and records still needed are held by shared_ptr.
 */
#include "platform/user/core/window_lifecycle.h"

#include "platform/kernel/codepage.h"
#include "platform/kernel/host_in_use.h"
#include "platform/user/core/window_manager.h"

namespace platform::user {

namespace {

// Where the old platform put windows that asked for the default: cascaded from
// the top-left of the screen, three quarters of it in size.
constexpr int kDefaultOffset = 24;

// WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so it is compared as a whole: WS_POPUP with
// WS_BORDER alone is still a Popup, while WS_POPUP with WS_DLGFRAME is Normal.
host::WindowKind kind_of(DWORD style) {
    // A popup without a caption is a menu or a drop-down list: no decorations.
    return (style & WS_POPUP) && (style & WS_CAPTION) != WS_CAPTION && !(style & WS_DLGFRAME)
               ? host::WindowKind::Popup
               : host::WindowKind::Normal;
}

}  // namespace

// CW_USEDEFAULT in x decides for y too, and in width for height; the other value of the pair is
// then ignored. On a 1024 by 768 screen the default size is 768 by 576.
RECT WindowLifecycle::initial_rect(const CreateArgs& a, const Window* parent) const {
    int x = a.x, y = a.y, w = a.width, h = a.height;
    if (!parent) {
        const RECT& screen = window_manager().windows().desktop_window().rect;
        int sw = screen.right - screen.left, sh = screen.bottom - screen.top;
        if (w == CW_USEDEFAULT) {
            w = sw * 3 / 4;
            h = sh * 3 / 4;
        }
        if (x == CW_USEDEFAULT) {
            // The new window is not linked yet, so it does not count itself: the first one lands
            // at offset 24, the eighth at 192, and the ninth starts again at 24.
            int n = static_cast<int>(window_manager().windows().top_levels().size() % 8);
            x = screen.left + kDefaultOffset * (n + 1);
            y = screen.top + kDefaultOffset * (n + 1);
        }
        w = std::min(w, kMaxTopLevelSize);
        h = std::min(h, kMaxTopLevelSize);
    } else {
        if (x == CW_USEDEFAULT) x = y = 0;
        if (w == CW_USEDEFAULT) w = h = 0;
    }
    // A negative size becomes an empty rectangle, so the frame's pixel count cannot come from a
    // negative number.
    return {x, y, x + std::max(0, w), y + std::max(0, h)};
}

// Needs w.rect, style, text and owner filled in. The frame is made even with no display, so such a
// window can still be drawn into; it just has no host window.
void WindowLifecycle::make_host_window(Window& w) {
    WindowManager& wm = window_manager();
    w.top = std::make_unique<TopLevel>();
    w.top->kind = kind_of(w.style);
    w.top->frame.width = w.width();
    w.top->frame.height = w.height();
    w.top->frame.pixels.assign(static_cast<size_t>(w.width()) * w.height(), 0x00FFFFFF);
    host::Display* display = kernel::host().display;
    if (!display) return;
    host::WindowDesc desc;
    desc.kind = w.top->kind;
    Window* owner = wm.windows().find(w.owner);
    desc.owner = owner && owner->top ? owner->top->native : 0;
    desc.x = w.rect.left;
    desc.y = w.rect.top;
    desc.width = w.width();
    desc.height = w.height();
    desc.title = kernel::ansi_to_utf8(w.text);
    desc.resizable = (w.style & WS_THICKFRAME) != 0;
    desc.minimizable = (w.style & WS_MINIMIZEBOX) != 0;
    // Created hidden whatever the style says: create() shows it at its end, once WM_CREATE has
    // been accepted.
    desc.visible = false;
    desc.icon = wm.cursors().icon_image(w.window_class->icon);
    w.top->native = display->create_window(desc);
}

HWND WindowLifecycle::create(const CreateArgs& a) {
    WindowManager& wm = window_manager();
    std::shared_ptr<WindowClass> cls = wm.classes().find(a.class_name);
    if (!cls) return 0;
    Window* parent = nullptr;
    HWND owner = 0;
    if (a.style & WS_CHILD) {
        parent = wm.windows().find(a.parent);
        // A child needs a living parent other than the desktop; a window on the desktop is a
        // top-level one, with parent 0.
        if (!parent || parent->handle == wm.windows().desktop()) return 0;
    } else if (Window* o = wm.windows().top_level_of(a.parent)) {
        // The owner is the top-level window around a.parent, so a dialog created with a button's
        // handle belongs to the window holding that button.
        owner = o->handle;
    }
    auto w = std::make_shared<Window>();
    w->window_class = cls;
    w->proc = cls->proc;
    w->parent = parent ? parent->handle : 0;
    w->owner = owner;
    // WS_VISIBLE is held back so that the show() at the end finds a hidden window and goes through
    // the whole of revealing it.
    w->style = a.style & ~WS_VISIBLE;
    w->instance = a.instance;
    // The name may be a small integer in place of a pointer, which must not be read as a string.
    w->text = a.window_name && !IS_INTRESOURCE(a.window_name) ? a.window_name : "";
    w->extra.assign(static_cast<size_t>(cls->window_extra), 0);
    w->rect = initial_rect(a, parent);
    if (parent) w->id = a.menu_or_id;
    HWND hwnd = wm.windows().add(w);
    if (!hwnd) return 0;
    // Linking stores the handle in the parent's list, so it has to follow add(), which sets it.
    wm.windows().link(*w);
    if (!parent) {
        make_host_window(*w);
        // Every top-level window goes to the menu module: one without a bar
        // still has a system menu for Alt+Space.
        if (a.menu_or_id) w->menu = a.menu_or_id;
        if (attach_menu_) attach_menu_(hwnd, a.menu_or_id);
    }
    // The fields run height before width and top before left. The style is the caller's own, with
    // the WS_VISIBLE that the record lacks so far.
    CREATESTRUCT cs{a.param,     a.instance,   a.menu_or_id, a.parent,      w->height(), w->width(),
                    w->rect.top, w->rect.left, a.style,      a.window_name, a.class_name};
    // The procedure can refuse with -1 or destroy the window itself; in the second case destroy()
    // finds no record and does nothing.
    if (wm.send(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1 || !wm.windows().find(hwnd)) {
        destroy(hwnd);
        return 0;
    }
    w->created = true;
    note_window(WindowChange::Created, hwnd);
    RECT client = wm.geometry().client_rect(*w);
    wm.send(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
    POINT origin = parent ? POINT{w->rect.left, w->rect.top} : wm.geometry().client_origin_on_screen(*w);
    // Each coordinate travels as its low 16 bits, so -5 goes out as 0xFFFB.
    wm.send(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(origin.x), static_cast<WORD>(origin.y)));
    if ((a.style & WS_VISIBLE) && wm.windows().find(hwnd)) wm.state().show(hwnd, SW_SHOW);
    return wm.windows().find(hwnd) ? hwnd : 0;
}

// The window is looked up again after WM_DESTROY because its handler may have changed the tree,
// and the child list is copied because the handlers called in the loop can alter it.
void WindowLifecycle::send_destroy(HWND hwnd) {
    WindowManager& wm = window_manager();
    Window* w = wm.windows().find(hwnd);
    if (!w) return;
    wm.send(hwnd, WM_DESTROY, 0, 0);
    w = wm.windows().find(hwnd);
    if (!w) return;
    std::vector<HWND> children = w->children;
    for (HWND c : children) send_destroy(c);
}

// The copy of the child list is needed because each child unlinks itself from the original.
// Holding the record keeps it usable after remove() has dropped it from the table.
void WindowLifecycle::free_window(HWND hwnd) {
    WindowManager& wm = window_manager();
    std::shared_ptr<Window> w = wm.windows().hold(hwnd);
    if (!w) return;
    std::vector<HWND> children = w->children;
    for (HWND c : children) free_window(c);
    wm.send(hwnd, WM_NCDESTROY, 0, 0);
    // Clean-up follows WM_NCDESTROY, so a timer or message the handler still adds for this window
    // goes as well.
    wm.timers().kill_all(hwnd);
    wm.queue().forget(hwnd);
    if (wm.caret().owner() == hwnd) wm.caret().destroy();
    wm.paint_manager().forget(*w);
    if (w->top && w->top->native)
        if (host::Display* d = kernel::host().display) d->destroy_window(w->top->native);
    // unlink() finds the sibling list through the parent's record, which still exists because
    // children are freed first.
    wm.windows().unlink(*w);
    wm.windows().remove(hwnd);
    w->data.reset();
}

// Returns FALSE for an unknown handle, the desktop, or a window already marked, which stops a
// WM_DESTROY handler that calls destroy() on its own window from starting over.
BOOL WindowLifecycle::destroy(HWND hwnd) {
    WindowManager& wm = window_manager();
    std::shared_ptr<Window> w = wm.windows().hold(hwnd);
    if (!w || hwnd == wm.windows().desktop() || w->destroying) return FALSE;
    if (!w->parent) {
        // Works on a copy and looks up each handle, since destroying one owned window also takes
        // the windows that one owns.
        std::vector<HWND> tops = wm.windows().top_levels();
        for (HWND t : tops)
            if (Window* o = wm.windows().find(t); o && o->owner == hwnd) destroy(t);
    }
    note_window(WindowChange::Destroyed, hwnd);
    if (w->visible_flag()) wm.state().show(hwnd, SW_HIDE);
    // hide() does this as well, but a window that was already hidden never went through it.
    wm.focus().leave(*w);
    // The lambda takes itself as a parameter in order to recurse. The whole subtree is marked
    // before WM_DESTROY goes out, so a handler destroying a descendant gets FALSE and leaves it to
    // the passes below.
    auto mark = [&](auto& self, Window& x) -> void {
        x.destroying = true;
        for (HWND c : x.children)
            if (Window* cw = wm.windows().find(c)) self(self, *cw);
    };
    mark(mark, *w);
    send_destroy(hwnd);
    free_window(hwnd);
    return TRUE;
}

}  // namespace platform::user
