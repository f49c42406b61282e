// The live windows: the handle table, the desktop window and the stacking order
// of the top-level windows. It links and unlinks records in the tree; creating and
// destroying windows with their messages is WindowLifecycle's work.
#pragma once

#include <memory>
#include <vector>

#include "platform/user/core/handle_table.h"
#include "platform/user/core/window.h"

namespace platform::user {

class WindowTable {
public:
    WindowTable();

    Window* find(HWND hwnd) const;
    // Keeps a record alive while a window procedure of it runs, even if the window
    // is destroyed meanwhile.
    std::shared_ptr<Window> hold(HWND hwnd) const { return table_.hold(hwnd); }
    HWND add(std::shared_ptr<Window> window);
    void remove(HWND hwnd);

    HWND desktop() const { return desktop_; }
    Window& desktop_window() const { return *find(desktop_); }
    // Top-level windows, the top of the stack first.
    const std::vector<HWND>& top_levels() const { return top_levels_; }
    // The children of a window (the top-level windows for the desktop).
    const std::vector<HWND>& children_of(HWND hwnd) const;

    // Puts a new window at the bottom of its siblings (children keep their creation
    // order, which is the dialogs' tab order) or at the top of the top-level stack.
    void link(Window& window);
    void unlink(Window& window);
    void raise(HWND top_level);

    // GetWindow's relations (GW_*): siblings in z-order, the owner, the first child.
    HWND related(HWND hwnd, UINT relation) const;
    Window* top_level_of(HWND hwnd) const;
    bool is_descendant(HWND ancestor, HWND hwnd) const;

    // Every live window with its handle, the desktop included, in handle order.
    const std::map<uint16_t, std::shared_ptr<Window>>& all_windows() const { return table_.items(); }
    // Forgets every window but the desktop (without messages): a fresh start.
    void reset();

private:
    void make_desktop();

    HandleTable<Window> table_{0x0020};
    HWND desktop_ = 0;
    std::vector<HWND> top_levels_;
};

}  // namespace platform::user
