// Joins the accessible tree to the host's accessibility service: it hands the
// service the tree, lets it read its bus each time the loop looks for work,
// and turns what the window hooks note into the service's events (focus,
// windows appearing, activating and going, names, texts, states, a list's
// items and selection, menus). While no assistive technology listens it makes
// no event at all. The program calls nothing for any of it.
#pragma once

#include "platform/host/accessibility.h"
#include "platform/user/core/accessible_tree.h"
#include "platform/user/core/window_hooks.h"

namespace platform::user {

class AccessibleBridge {
public:
    AccessibleBridge() = default;
    ~AccessibleBridge();
    AccessibleBridge(const AccessibleBridge&) = delete;
    AccessibleBridge& operator=(const AccessibleBridge&) = delete;

    // Joins the loop and the window hooks; the window manager exists.
    void start();
    AccessibleTree& tree() { return tree_; }

private:
    // The current host's service, handed the tree.
    host::Accessibility* service();
    void on_wake();
    void on_note(const WindowNote& note);
    void emit(host::AccessibleEventType type, host::AccessibleId id, uint64_t state = 0, bool on = false, int index = 0,
              host::AccessibleId child = host::kNoAccessible, std::string text = {});

    void window_created(const Window& w);
    void window_destroyed(const Window& w);
    void window_shown(const Window& w, bool shown);
    void window_activated(const Window& w, bool active);
    void focused(const Window& w, bool on);
    void text_changed(const Window& w, const std::string& old_text);
    void items_changed(const Window& w, const WindowNote& note);
    void selection_changed(const Window& w, int index, int previous);
    void menu_item_changed(const WindowNote& note);
    void menu_selected(const WindowNote& note);

    AccessibleTree tree_;
    host::Accessibility* service_ = nullptr;   // the last one handed the tree; may have gone since
    host::Accessibility* emitting_ = nullptr;  // the service that listens, while a note is turned into events
    HWND destroyed_ = 0;                       // whose hiding its destruction already told
    int wake_handler_ = -1;
    int hook_ = -1;
};

// The accessible tree of the task's window manager.
AccessibleTree& accessible_tree();

}  // namespace platform::user
