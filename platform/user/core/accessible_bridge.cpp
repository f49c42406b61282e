#include "platform/user/core/accessible_bridge.h"

#include "platform/kernel/codepage.h"
#include "platform/kernel/host_in_use.h"
#include "platform/host/host.h"
#include "platform/user/core/window_manager.h"

namespace platform::user {

namespace {

using Event = host::AccessibleEventType;
using host::AccessibleId;
using host::AccessibleNode;

// The part of a text that an edit changed: the common ends of the old and the
// new text stay, the rest of the old one went and the rest of the new one came.
struct TextChange {
    size_t at = 0;
    std::string removed, inserted;
};

TextChange difference(const std::string& before, const std::string& after) {
    size_t prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) ++prefix;
    size_t suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    return {prefix, before.substr(prefix, before.size() - prefix - suffix),
            after.substr(prefix, after.size() - prefix - suffix)};
}

}  // namespace

AccessibleTree& accessible_tree() { return window_manager().accessible().tree(); }

void set_accessible_menus(std::shared_ptr<const AccessibleMenus> menus) {
    accessible_tree().set_menus(std::move(menus));
}

AccessibleBridge::~AccessibleBridge() {
    WindowManager& wm = window_manager();
    if (wake_handler_ >= 0) wm.loop().wake_handlers().remove(wake_handler_);
    if (hook_ >= 0) wm.hooks().remove(hook_);
    // The host may outlive the task: it must not read a tree that has gone.
    if (service_ && kernel::host().accessibility == service_) service_->attach(nullptr);
}

void AccessibleBridge::start() {
    WindowManager& wm = window_manager();
    wake_handler_ = wm.loop().wake_handlers().add([this] { on_wake(); });
    hook_ = wm.hooks().add([this](const WindowNote& note) { on_note(note); });
}

host::Accessibility* AccessibleBridge::service() {
    // The host may have been replaced by another, even one made where the old
    // one was: the current one is given the tree each time, which costs a store.
    service_ = kernel::host().accessibility;
    if (service_) service_->attach(&tree_);
    return service_;
}

void AccessibleBridge::on_wake() {
    if (host::Accessibility* s = service()) s->pump();
}

void AccessibleBridge::emit(Event type, AccessibleId id, uint64_t state, bool on, int index, AccessibleId child,
                            std::string text) {
    host::AccessibleEvent event;
    event.type = type;
    event.id = id;
    event.state = state;
    event.on = on;
    event.index = index;
    event.child = child;
    event.text = std::move(text);
    emitting_->notify(event);
}

void AccessibleBridge::on_note(const WindowNote& note) {
    host::Accessibility* s = service();
    if (!s || !s->listening()) return;
    emitting_ = s;
    if (note.change == WindowChange::MenuItem) return menu_item_changed(note);
    if (note.change == WindowChange::MenuSelect) return menu_selected(note);
    Window* w = find_window(note.hwnd);
    if (!w) return;
    // Hiding a window that is being destroyed says nothing its destruction did not.
    if (note.change == WindowChange::Hidden && note.hwnd == destroyed_) {
        destroyed_ = 0;
        return;
    }
    if (note.change == WindowChange::Destroyed) {
        destroyed_ = note.hwnd;
        return window_destroyed(*w);
    }
    // A window going away is deactivated after it has been hidden.
    bool leaving = note.change == WindowChange::Deactivated && tree_.is_window(*w);
    if (!leaving && !tree_.exposed(*w)) return;
    AccessibleId id = AccessibleTree::window_id(w->handle);
    switch (note.change) {
        case WindowChange::Created:
            window_created(*w);
            break;
        case WindowChange::Shown:
        case WindowChange::Hidden:
            window_shown(*w, note.change == WindowChange::Shown);
            break;
        case WindowChange::Activated:
        case WindowChange::Deactivated:
            window_activated(*w, note.change == WindowChange::Activated);
            break;
        case WindowChange::Focused:
            focused(*w, note.on);
            break;
        case WindowChange::Text:
            if (note.old_text) text_changed(*w, *note.old_text);
            break;
        case WindowChange::Enabled:
            emit(Event::StateChanged, id, host::kStateEnabled, note.on);
            emit(Event::StateChanged, id, host::kStateSensitive, note.on);
            break;
        case WindowChange::Checked:
            emit(Event::StateChanged, id, host::kStateChecked, note.index != 0);
            break;
        case WindowChange::ItemAdded:
        case WindowChange::ItemRemoved:
        case WindowChange::ItemsCleared:
            items_changed(*w, note);
            break;
        case WindowChange::Selection:
            selection_changed(*w, note.index, note.previous);
            break;
        case WindowChange::Value:
            emit(Event::ValueChanged, id);
            break;
        case WindowChange::Dropped:
            emit(Event::StateChanged, id, host::kStateExpanded, note.on);
            break;
        default:
            break;
    }
}

void AccessibleBridge::window_created(const Window& w) {
    // A top-level window appears when it is shown; a control created in a
    // shown window appears among its parent's children.
    if (!w.parent) return;
    emit(Event::ChildAdded, tree_.parent_of(w), 0, false, tree_.index_of(w), AccessibleTree::window_id(w.handle));
}

void AccessibleBridge::window_destroyed(const Window& w) {
    AccessibleId id = AccessibleTree::window_id(w.handle);
    // A window hidden before it goes (a dialog that ended) left the program's
    // children then; it is destroyed now.
    if (tree_.is_window(w)) emit(Event::WindowDestroyed, id, 0, false, 0, host::kNoAccessible, accessible_name(w.text));
    if (tree_.exposed(w)) emit(Event::ChildRemoved, tree_.parent_of(w), 0, false, tree_.index_of(w), id);
}

void AccessibleBridge::window_shown(const Window& w, bool shown) {
    AccessibleId id = AccessibleTree::window_id(w.handle);
    if (!w.parent) {
        if (shown) emit(Event::WindowCreated, id, 0, false, 0, host::kNoAccessible, accessible_name(w.text));
        emit(shown ? Event::ChildAdded : Event::ChildRemoved, host::kAccessibleApplication, 0, false, tree_.index_of(w),
             id);
        // A dialog is activated before it is shown: it says so as it appears.
        if (shown && window_manager().focus().active() == w.handle) window_activated(w, true);
        return;
    }
    // Controls shown while their window is still being made change nothing anyone sees.
    Window* parent = find_window(w.parent);
    if (!parent || !window_manager().geometry().is_shown(*parent)) return;
    emit(Event::StateChanged, id, host::kStateVisible, shown);
    emit(Event::StateChanged, id, host::kStateShowing, shown);
}

void AccessibleBridge::window_activated(const Window& w, bool active) {
    if (w.parent) return;
    AccessibleId id = AccessibleTree::window_id(w.handle);
    emit(active ? Event::WindowActivated : Event::WindowDeactivated, id, 0, false, 0, host::kNoAccessible,
         accessible_name(w.text));
    emit(Event::StateChanged, id, host::kStateActive, active);
}

void AccessibleBridge::focused(const Window& w, bool on) {
    AccessibleId id = AccessibleTree::window_id(w.handle);
    emit(Event::StateChanged, id, host::kStateFocused, on);
    if (on) emit(Event::Focus, id);
}

void AccessibleBridge::text_changed(const Window& w, const std::string& old_text) {
    AccessibleId id = AccessibleTree::window_id(w.handle);
    AccessibleNode node;
    if (!tree_.describe(id, node)) return;
    if (node.role == host::AccessibleRole::Text) {
        TextChange change = difference(old_text, w.text);
        int at = static_cast<int>(change.at);
        if (!change.removed.empty())
            emit(Event::TextRemoved, id, 0, false, at, host::kNoAccessible, kernel::ansi_to_utf8(change.removed));
        if (!change.inserted.empty())
            emit(Event::TextInserted, id, 0, false, at, host::kNoAccessible, kernel::ansi_to_utf8(change.inserted));
        return;
    }
    emit(Event::NameChanged, id, 0, false, 0, host::kNoAccessible, node.name);
    // A label's text is the name of the control it labels too.
    if (node.label_for != host::kNoAccessible) {
        AccessibleNode labelled;
        if (tree_.describe(node.label_for, labelled))
            emit(Event::NameChanged, node.label_for, 0, false, 0, host::kNoAccessible, labelled.name);
    }
}

void AccessibleBridge::items_changed(const Window& w, const WindowNote& note) {
    AccessibleId id = AccessibleTree::window_id(w.handle);
    int first = tree_.first_item_index(w);
    if (note.change == WindowChange::ItemsCleared) {
        for (int i = note.previous - 1; i >= 0; --i)
            emit(Event::ChildRemoved, id, 0, false, first + i, AccessibleTree::item_id(w.handle, i));
        return;
    }
    Event type = note.change == WindowChange::ItemAdded ? Event::ChildAdded : Event::ChildRemoved;
    emit(type, id, 0, false, first + note.index, AccessibleTree::item_id(w.handle, note.index));
}

void AccessibleBridge::selection_changed(const Window& w, int index, int previous) {
    AccessibleId id = AccessibleTree::window_id(w.handle);
    if (previous >= 0)
        emit(Event::StateChanged, AccessibleTree::item_id(w.handle, previous), host::kStateSelected, false);
    if (index >= 0) emit(Event::StateChanged, AccessibleTree::item_id(w.handle, index), host::kStateSelected, true);
    emit(Event::SelectionChanged, id);
    AccessibleNode node;
    if (!tree_.describe(id, node)) return;
    bool focused = (node.states & host::kStateFocused) != 0;
    // A combo box's dropped list: the combo box's selection changed with it,
    // and the combo box holds the focus for it.
    AccessibleNode combo;
    if (node.parent != AccessibleTree::window_id(w.parent) && tree_.describe(node.parent, combo)) {
        emit(Event::SelectionChanged, node.parent);
        focused = focused || (combo.states & host::kStateFocused);
    }
    // The item a reader moves to as the person moves through the list.
    if (focused && index >= 0) emit(Event::ActiveDescendant, id, 0, false, 0, AccessibleTree::item_id(w.handle, index));
}

void AccessibleBridge::menu_item_changed(const WindowNote& note) {
    const AccessibleMenus* menus = tree_.menus();
    HWND owner = tree_.menu_owner(note.menu);
    if (!menus || !owner) return;
    AccessibleId id = AccessibleTree::menu_item_id(owner, note.menu, note.index);
    AccessibleNode node;
    if (!tree_.describe(id, node)) return;
    uint64_t before = menus->flag_states(static_cast<UINT>(note.previous));
    for (uint64_t state : {host::kStateEnabled, host::kStateSensitive, host::kStateChecked})
        if ((before & state) != (node.states & state)) emit(Event::StateChanged, id, state, (node.states & state) != 0);
    if (note.old_text && accessible_name(*note.old_text) != node.name)
        emit(Event::NameChanged, id, 0, false, 0, host::kNoAccessible, node.name);
}

void AccessibleBridge::menu_selected(const WindowNote& note) {
    WindowManager& wm = window_manager();
    if (!note.menu) {
        // The menu closed: the focus is where it was before.
        HWND focus = wm.focus().focus();
        Window* w = find_window(focus);
        if (w && tree_.exposed(*w)) emit(Event::Focus, AccessibleTree::window_id(focus));
        return;
    }
    HWND owner = tree_.menu_owner(note.menu);
    if (!owner || note.index < 0) return;
    AccessibleId id = AccessibleTree::menu_item_id(owner, note.menu, note.index);
    emit(Event::StateChanged, id, host::kStateSelected, true);
    emit(Event::Focus, id);
}

}  // namespace platform::user
