// The window API of platform/user.h: classes, windows, the tree, geometry, text
// and window words, forwarded into the window manager.
#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/kernel/instance.h"
#include "platform/user.h"
#include "platform/user/core/shared_classes.h"
#include "platform/user/core/window_manager.h"

using platform::user::Geometry;
using platform::user::Window;
using platform::user::window_manager;

namespace {

Window* find(HWND hwnd) { return window_manager().windows().find(hwnd); }
const Geometry& geometry() { return window_manager().geometry(); }

}  // namespace

BOOL RegisterClass(const WNDCLASS* wc) {
    if (!wc || !window_manager().classes().add(*wc, false)) return FALSE;
    platform::user::shared_classes().registered(*wc);
    return TRUE;
}

BOOL UnregisterClass(LPCSTR className, HINSTANCE instance) {
    return window_manager().classes().remove(className, instance);
}

// The instance is ignored because a name can be registered only once. The result has no menu name,
// and its class name is the caller's own pointer, so it stays valid only as long as that string
// does.
BOOL GetClassInfo(HINSTANCE, LPCSTR className, WNDCLASS* out) {
    auto c = window_manager().classes().find(className);
    if (!c || !out) return FALSE;
    *out = WNDCLASS{c->style, c->proc,   c->class_extra, c->window_extra, c->instance,
                    c->icon,  c->cursor, c->background,  nullptr,         className};
    return TRUE;
}

int GetClassName(HWND hwnd, LPSTR buffer, int size) {
    Window* w = find(hwnd);
    if (!w || !w->window_class || !buffer || size <= 0) return 0;
    // The name is cut to leave room for the zero: "Button" with size 4 gives "But" and returns 3.
    int n = std::min(static_cast<int>(w->window_class->name.size()), size - 1);
    std::memcpy(buffer, w->window_class->name.data(), n);
    buffer[n] = 0;
    return n;
}

HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width, int height, HWND parent,
                  HMENU menuOrId, HINSTANCE instance, LPVOID param) {
    // The braces fill the creation record by position, so the order here must follow its
    // declaration.
    return window_manager().lifecycle().create(
        {className, windowName, style, x, y, width, height, parent, menuOrId, instance, param});
}

BOOL DestroyWindow(HWND hwnd) { return window_manager().lifecycle().destroy(hwnd); }
BOOL IsWindow(HWND hwnd) { return find(hwnd) != nullptr; }

HWND GetParent(HWND hwnd) {
    Window* w = find(hwnd);
    // A child reports its parent; a window without one reports its owner, or 0 when it has
    // neither.
    return w ? (w->parent ? w->parent : w->owner) : 0;
}

HWND SetParent(HWND child, HWND newParent) { return window_manager().state().set_parent(child, newParent); }
HWND GetWindow(HWND hwnd, UINT relation) { return window_manager().windows().related(hwnd, relation); }
BOOL IsChild(HWND parent, HWND hwnd) { return window_manager().windows().is_descendant(parent, hwnd); }
BOOL ShowWindow(HWND hwnd, int command) { return window_manager().state().show(hwnd, command); }

BOOL IsWindowVisible(HWND hwnd) {
    Window* w = find(hwnd);
    return w && geometry().is_visible_chain(*w);
}

BOOL IsIconic(HWND hwnd) {
    Window* w = find(hwnd);
    return w && (w->style & WS_MINIMIZE) != 0;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) { return window_manager().state().enable(hwnd, enable != FALSE); }

BOOL IsWindowEnabled(HWND hwnd) {
    Window* w = find(hwnd);
    return w && !w->disabled_flag();
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    return window_manager().state().move(hwnd, x, y, width, height, repaint != FALSE);
}

void GetWindowRect(HWND hwnd, RECT* rect) {
    Window* w = find(hwnd);
    // An unknown window yields an empty rectangle, so the caller never reads stale values.
    if (rect) *rect = w ? geometry().window_rect_on_screen(*w) : RECT{0, 0, 0, 0};
}

void GetClientRect(HWND hwnd, RECT* rect) {
    Window* w = find(hwnd);
    if (rect) *rect = w ? geometry().client_rect(*w) : RECT{0, 0, 0, 0};
}

void ClientToScreen(HWND hwnd, POINT* point) {
    Window* w = find(hwnd);
    if (!w || !point) return;
    // With a client origin at (100,50), the client point (5,5) becomes (105,55). For an unknown
    // window the point is left as it was.
    POINT o = geometry().client_origin_on_screen(*w);
    point->x += o.x;
    point->y += o.y;
}

void ScreenToClient(HWND hwnd, POINT* point) {
    Window* w = find(hwnd);
    if (!w || !point) return;
    // Subtracting the origin ClientToScreen adds makes the two exact inverses while the window
    // stays put.
    POINT o = geometry().client_origin_on_screen(*w);
    point->x -= o.x;
    point->y -= o.y;
}

HWND WindowFromPoint(POINT screenPoint) {
    // The search has two steps: find the top-level window at the point, then descend into its
    // children. A point over no top-level window gives 0.
    Window* top = find(geometry().top_level_at(screenPoint));
    return top ? geometry().deepest_at(*top, screenPoint) : 0;
}

HWND ChildWindowFromPoint(HWND parent, POINT clientPoint) {
    Window* p = find(parent);
    // A point outside the client area gives 0, while one inside it that hits no child gives the
    // parent itself.
    if (!p || !Geometry::contains(geometry().client_rect(*p), clientPoint)) return 0;
    // Only direct children are tried, and the first whose rectangle holds the point wins. Hidden
    // and disabled children count too. Child rectangles are relative to the parent's client area,
    // so the point needs no conversion.
    for (HWND h : window_manager().windows().children_of(parent))
        if (Window* c = find(h); c && Geometry::contains(c->rect, clientPoint)) return h;
    return parent;
}

// Text travels by message rather than by touching the record, so a window procedure can handle it
// in its own way.
void SetWindowText(HWND hwnd, LPCSTR text) { SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)); }

int GetWindowText(HWND hwnd, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    // Emptied first, so the caller has a valid string even if the window is gone or does not
    // answer.
    buffer[0] = 0;
    return static_cast<int>(SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd) { return static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0)); }

WORD GetWindowWord(HWND hwnd, int index) {
    Window* w = find(hwnd);
    // Zero can mean an unknown window as well as a stored zero.
    return w ? window_manager().words().get_word(*w, index) : 0;
}

WORD SetWindowWord(HWND hwnd, int index, WORD value) {
    Window* w = find(hwnd);
    return w ? window_manager().words().set_word(*w, index, value) : 0;
}

LONG GetWindowLong(HWND hwnd, int index) {
    Window* w = find(hwnd);
    return w ? window_manager().words().get_long(*w, index) : 0;
}

LONG SetWindowLong(HWND hwnd, int index, LONG value) {
    Window* w = find(hwnd);
    return w ? window_manager().words().set_long(*w, index, value) : 0;
}

int GetDlgCtrlID(HWND hwnd) {
    Window* w = find(hwnd);
    // Only a window with a parent has a control id to report.
    return w && w->parent ? w->id : 0;
}

HWND GetDlgItem(HWND dialog, int id) {
    // Searches direct children only and returns the first match. The id is cut to 16 bits before
    // comparing, so -1 looks for 65535.
    for (HWND h : window_manager().windows().children_of(dialog))
        if (Window* c = find(h); c && c->id == static_cast<WORD>(id)) return h;
    return 0;
}

HWND GetDesktopWindow() { return window_manager().windows().desktop(); }
HWND GetActiveWindow() { return window_manager().focus().active(); }
HWND SetActiveWindow(HWND hwnd) { return window_manager().focus().set_active(hwnd); }

LRESULT CallWindowProc(WNDPROCPTR proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Calls the procedure directly, with no window lookup. It is how a replacement procedure
    // passes messages on to the one SetWindowProc returned.
    return proc ? proc(hwnd, message, wParam, lParam) : 0;
}

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return window_manager().default_proc().handle(hwnd, message, wParam, lParam);
}

WNDPROCPTR GetWindowProc(HWND hwnd) {
    Window* w = find(hwnd);
    return w ? w->proc : nullptr;
}

WNDPROCPTR SetWindowProc(HWND hwnd, WNDPROCPTR proc) {
    Window* w = find(hwnd);
    // Refusing a null procedure keeps the window able to receive messages.
    if (!w || !proc) return nullptr;
    // The new procedure takes effect at once, and the old one is returned; the caller must keep it
    // to forward messages or to restore it.
    return std::exchange(w->proc, proc);
}
