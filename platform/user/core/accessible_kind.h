// What a window class tells the accessible tree about its windows, and the
// table of them. The window manager knows every window's class, style, text,
// place and state and fills an object's defaults from them (accessible_tree.h);
// the part that implements a class (the standard controls, the dialogs, the
// custom-control library) registers an AccessibleKind for it as it starts and
// says the rest: the role, the states only it knows, the actions and what they
// do, a list's items. A kind reads its window's own state; it keeps none.
//
// A kind is found by the window's class name, else by asking the kinds that
// recognise windows by their state (a dialog, whatever its class); a window no
// kind claims keeps the defaults.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/accessibility.h"
#include "platform/user/core/window.h"

namespace platform::user {

class AccessibleKind {
public:
    virtual ~AccessibleKind() = default;

    // Whether the window stands in the tree at all: a decoration or a popup
    // that only carries another object (a dropped list's frame) does not.
    virtual bool exposed(const Window&) const { return true; }
    // Called with the defaults filled in: the role, the name (the text without
    // its '&'), the enabled, showing and focus states, the extents.
    virtual void describe(const Window& w, host::AccessibleNode& node) const = 0;
    // Whether the name comes from the static text that labels the window (a
    // list, a field, whose own text is their contents) instead of its text.
    virtual bool labelled_by_text() const { return false; }

    // A window shown in the tree as this one's last child though it is not a
    // child window (a combo box's dropped list); 0 for none.
    virtual HWND adopted(const Window&) const { return 0; }
    // For the adopted window: the window it is shown under, else 0.
    virtual HWND adopter(const Window&) const { return 0; }

    // Items that are the window's children after its windows (a list's).
    virtual int item_count(const Window&) const { return 0; }
    // An item's node comes with its parent, index and the defaults of its
    // window's state (showing, enabled); the kind fills the rest.
    virtual void describe_item(const Window&, int /*index*/, host::AccessibleNode&) const {}
    // The item shown at a point of the screen; -1 for none.
    virtual int item_at(const Window&, POINT /*screen*/) const { return -1; }

    // What a person does to the window (item -1) or one of its items: action
    // number `action` of the node's actions; selecting or deselecting an
    // item; setting the value. False when nothing was done.
    virtual bool act(Window&, int /*item*/, int /*action*/) const { return false; }
    virtual bool select(Window&, int /*item*/, bool /*selected*/) const { return false; }
    virtual bool set_value(Window&, double /*value*/) const { return false; }
};

// A window that does not stand in the tree: a decoration, or a popup frame
// that only carries an object shown elsewhere.
class NotExposed : public AccessibleKind {
public:
    bool exposed(const Window&) const override { return false; }
    void describe(const Window&, host::AccessibleNode&) const override {}
};

// Recognises windows by their state rather than by their class.
class AccessibleKindByState : public AccessibleKind {
public:
    virtual bool claims(const Window& w) const = 0;
};

class AccessibleKinds {
public:
    // Class names compare as the class table compares them (case ignored).
    void add(const std::string& class_name, std::shared_ptr<const AccessibleKind> kind);
    void add(std::shared_ptr<const AccessibleKindByState> kind);
    // The kind of a window; null when none claims it.
    const AccessibleKind* of(const Window& w) const;

private:
    std::map<std::string, std::shared_ptr<const AccessibleKind>> by_class_;
    std::vector<std::shared_ptr<const AccessibleKindByState>> by_state_;
};

// For the parts, as they start: registered kinds stay for the task's life.
void register_accessible_kind(const std::string& class_name, std::shared_ptr<const AccessibleKind> kind);
void register_accessible_kind(std::shared_ptr<const AccessibleKindByState> kind);

// The name a window's text gives: '&' mnemonics removed ("&&" is one '&').
// ANSI in, UTF-8 out.
std::string accessible_name(const std::string& ansi_text, bool mnemonics = true);

}  // namespace platform::user
