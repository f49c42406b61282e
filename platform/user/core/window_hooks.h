// Hooks for what happens to windows, for services that follow the window tree
// from outside it (the accessible tree tells a screen reader). The window
// manager notes its own changes (creation, destruction, showing, activation,
// focus, text, enabling) and the parts note what only they know (a check mark,
// a list's items and selection, a scroll bar's position, a menu item's state).
// A note is made after the change, except a destruction and a hiding, which
// are noted while the window is still whole and shown. With no listener a note costs a test of an empty
// list. Listeners must not change windows: they only read.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/user.h"

namespace platform::user {

enum class WindowChange : uint8_t {
    Created,       // a window exists, its WM_CREATE answered
    Destroyed,     // a window is about to go
    Shown,         // WS_VISIBLE set (on a top-level window: it appears)
    Hidden,        // WS_VISIBLE about to go; noted before the change
    Activated,     // a top-level window became the active one
    Deactivated,   //
    Focused,       // the keyboard focus moved to hwnd (on) or away from it
    Text,          // the window's text changed; old_text is the one before
    Enabled,       // on: enabled now
    Checked,       // a button's check mark: index holds the new BM_GETCHECK value
    ItemAdded,     // a list's item at index
    ItemRemoved,   // a list's item at index
    ItemsCleared,  // a list's `previous` items all went
    Selection,     // a list's selection moved from `previous` to index (-1: none)
    Value,         // a scroll bar's position
    Dropped,       // a combo box's list dropped down (on) or closed
    MenuItem,      // item `index` of `menu` changed: `previous` holds its MF_* flags before, old_text its text
    MenuSelect,    // the menu loop selected item `index` of `menu` (menu 0: the loop ended)
};

struct WindowNote {
    WindowChange change = WindowChange::Created;
    HWND hwnd = 0;
    int index = -1;
    bool on = false;
    HMENU menu = 0;
    const std::string* old_text = nullptr;  // for Text and MenuItem
    int previous = -1;
};

class WindowHooks {
public:
    int add(std::function<void(const WindowNote&)> listener);
    void remove(int handle);
    bool empty() const { return listeners_.empty(); }
    void note(const WindowNote& note) const;

private:
    std::map<int, std::function<void(const WindowNote&)>> listeners_;
    int next_ = 1;
};

// For the parts: note a change to every listener. Cheap without listeners.
void note_window(const WindowNote& note);
inline void note_window(WindowChange change, HWND hwnd, int index = -1, bool on = false) {
    note_window(WindowNote{change, hwnd, index, on, 0, nullptr, -1});
}
int add_window_hook(std::function<void(const WindowNote&)> listener);
void remove_window_hook(int handle);

}  // namespace platform::user
