// The window record: everything the window manager keeps about one window. Other
// parts of the platform (controls, dialogs, menus) reach a window's record through
// WindowTable::find and keep their own C++ state in Window::data; they do not
// change the tree or the geometry fields directly but go through the API.
//
// Coordinates: `rect` is the window's rectangle in its parent's client
// coordinates (screen coordinates for a top-level window). The client area lies
// inside it by the non-client insets (a child's WS_BORDER line, a top-level
// window's menu band, a control's own bands).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/region.h"
#include "platform/host/host.h"
#include "platform/user.h"

namespace platform::user {

// A top-level window keeps its whole frame in memory, so its size is bounded:
// larger than any screen, and a template or a call that asks for more gets this.
constexpr int kMaxTopLevelSize = 4096;

class NonClientHandler;

// State that a window class's implementation keeps per window in C++. Destroyed
// after the window's WM_NCDESTROY.
class WindowData {
public:
    virtual ~WindowData() = default;
    // A control that lies beneath its siblings whatever their order: the mouse
    // passes through it and they are drawn over it (a group box's frame around
    // the buttons it groups).
    virtual bool transparent(DWORD /*style*/) const { return false; }
    // A transparent control with nothing to show (a static text with no text)
    // lies beneath even the other transparent ones, so that the blank box never
    // hides a label it overlaps.
    virtual bool hollow(const std::string& /*text*/, DWORD /*style*/) const { return false; }
};

struct WindowClass {
    std::string name;
    UINT style = 0;
    WNDPROCPTR proc = nullptr;
    int class_extra = 0;
    int window_extra = 0;
    HINSTANCE instance = 0;
    HICON icon = 0;
    HCURSOR cursor = 0;
    HBRUSH background = 0;  // a brush, or a COLOR_* index + 1
    std::string menu_name;
    bool global = false;  // registered by the platform itself: every instance finds it
    std::vector<uint8_t> extra;
};

// What only a top-level window has: its host window and the frame the core draws
// its content into.
struct TopLevel {
    host::NativeWindow native = 0;
    host::WindowKind kind = host::WindowKind::Normal;
    host::Image frame;
    gdi::Region dirty;  // frame coordinates, not yet presented
    HWND last_focus = 0;
};

struct Window {
    HWND handle = 0;
    std::shared_ptr<WindowClass> window_class;
    WNDPROCPTR proc = nullptr;
    HWND parent = 0;             // 0 for a top-level window
    HWND owner = 0;              // a popup's owner
    std::vector<HWND> children;  // z-order, top first; creation order
    DWORD style = 0;
    WORD id = 0;
    HINSTANCE instance = 0;
    RECT rect{};
    std::string text;
    std::vector<uint8_t> extra;

    gdi::Region update;  // client coordinates
    bool erase_pending = false;
    bool redraw = true;  // WM_SETREDRAW
    bool destroying = false;
    bool created = false;      // WM_CREATE returned
    bool frame_dirty = false;  // the non-client area needs drawing

    RECT band{};  // non-client widths set by a handler (menu bar, ...)
    std::shared_ptr<NonClientHandler> non_client;
    HMENU menu = 0;
    bool accepts_files = false;  // DragAcceptFiles

    std::unique_ptr<WindowData> data;
    std::unique_ptr<TopLevel> top;

    bool is_child() const { return (style & WS_CHILD) != 0; }
    bool visible_flag() const { return (style & WS_VISIBLE) != 0; }
    bool disabled_flag() const { return (style & WS_DISABLED) != 0; }
    int width() const { return rect.right - rect.left; }
    int height() const { return rect.bottom - rect.top; }
};

}  // namespace platform::user
