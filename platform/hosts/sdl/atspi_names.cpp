/*
 * Translates the platform's roles, states and events into AT-SPI numbers, names and signals, and
 * decides whether a registration asks for an event. Roles and states are found by linear search in
 * two constant tables, with a fallback for a value that has no entry. An event becomes an
 * AtspiSignal whose type string is built from the same names that the state table gives. That
 * string is what atspi_event_matches compares with a registration, after parts_of has brought both
 * to one spelling. Nothing here keeps state between calls.
 */
#include "platform/hosts/sdl/atspi_names.h"

#include <atspi/atspi-constants.h>

#include <utility>
#include <vector>

namespace platform::host::sdl {

namespace {

// One role with the number sent for GetRole and the name sent for GetRoleName, kept together so
// that the two answers agree.
struct RoleEntry {
    AccessibleRole role;
    AtspiRole atspi;
    const char* name;
};

// The order does not matter, as a search compares for equality. A role without a line here is
// reported as unknown, in number and in name.
constexpr RoleEntry kRoles[] = {
    {AccessibleRole::Application, ATSPI_ROLE_APPLICATION, "application"},
    {AccessibleRole::Frame, ATSPI_ROLE_FRAME, "frame"},
    {AccessibleRole::Dialog, ATSPI_ROLE_DIALOG, "dialog"},
    {AccessibleRole::Alert, ATSPI_ROLE_ALERT, "alert"},
    {AccessibleRole::Window, ATSPI_ROLE_WINDOW, "window"},
    {AccessibleRole::Panel, ATSPI_ROLE_PANEL, "panel"},
    {AccessibleRole::PushButton, ATSPI_ROLE_PUSH_BUTTON, "push button"},
    {AccessibleRole::CheckBox, ATSPI_ROLE_CHECK_BOX, "check box"},
    {AccessibleRole::RadioButton, ATSPI_ROLE_RADIO_BUTTON, "radio button"},
    {AccessibleRole::List, ATSPI_ROLE_LIST, "list"},
    {AccessibleRole::ListItem, ATSPI_ROLE_LIST_ITEM, "list item"},
    {AccessibleRole::ComboBox, ATSPI_ROLE_COMBO_BOX, "combo box"},
    {AccessibleRole::Text, ATSPI_ROLE_TEXT, "text"},
    {AccessibleRole::Label, ATSPI_ROLE_LABEL, "label"},
    {AccessibleRole::ScrollBar, ATSPI_ROLE_SCROLL_BAR, "scroll bar"},
    {AccessibleRole::Slider, ATSPI_ROLE_SLIDER, "slider"},
    {AccessibleRole::MenuBar, ATSPI_ROLE_MENU_BAR, "menu bar"},
    {AccessibleRole::Menu, ATSPI_ROLE_MENU, "menu"},
    {AccessibleRole::MenuItem, ATSPI_ROLE_MENU_ITEM, "menu item"},
    {AccessibleRole::Separator, ATSPI_ROLE_SEPARATOR, "separator"},
    {AccessibleRole::Icon, ATSPI_ROLE_ICON, "icon"},
};

// The state is a mask in the platform's 64-bit set, while atspi is a bit's number and not a mask;
// atspi_states turns the one into the other.
struct StateEntry {
    uint64_t state;
    AtspiStateType atspi;
    const char* name;
};

// The names end up as the last part of a state-changed event's type string, so changing one
// changes which registrations match. Dashes in them make no difference to the match.
constexpr StateEntry kStates[] = {
    {kStateEnabled, ATSPI_STATE_ENABLED, "enabled"},
    {kStateSensitive, ATSPI_STATE_SENSITIVE, "sensitive"},
    {kStateFocusable, ATSPI_STATE_FOCUSABLE, "focusable"},
    {kStateFocused, ATSPI_STATE_FOCUSED, "focused"},
    {kStateCheckable, ATSPI_STATE_CHECKABLE, "checkable"},
    {kStateChecked, ATSPI_STATE_CHECKED, "checked"},
    {kStateSelectable, ATSPI_STATE_SELECTABLE, "selectable"},
    {kStateSelected, ATSPI_STATE_SELECTED, "selected"},
    {kStateShowing, ATSPI_STATE_SHOWING, "showing"},
    {kStateVisible, ATSPI_STATE_VISIBLE, "visible"},
    {kStateModal, ATSPI_STATE_MODAL, "modal"},
    {kStateDefault, ATSPI_STATE_IS_DEFAULT, "default"},
    {kStateActive, ATSPI_STATE_ACTIVE, "active"},
    {kStateEditable, ATSPI_STATE_EDITABLE, "editable"},
    {kStateSingleLine, ATSPI_STATE_SINGLE_LINE, "single-line"},
    {kStateMultiLine, ATSPI_STATE_MULTI_LINE, "multi-line"},
    {kStateHorizontal, ATSPI_STATE_HORIZONTAL, "horizontal"},
    {kStateVertical, ATSPI_STATE_VERTICAL, "vertical"},
    {kStateExpandable, ATSPI_STATE_EXPANDABLE, "expandable"},
    {kStateExpanded, ATSPI_STATE_EXPANDED, "expanded"},
    {kStateHasPopup, ATSPI_STATE_HAS_POPUP, "has-popup"},
    {kStateIconified, ATSPI_STATE_ICONIFIED, "iconified"},
    {kStatePressed, ATSPI_STATE_PRESSED, "pressed"},
    {kStateResizable, ATSPI_STATE_RESIZABLE, "resizable"},
};

// Null means that the role has no entry, and both callers turn that into their unknown answer.
const RoleEntry* role_entry(AccessibleRole role) {
    for (const RoleEntry& e : kRoles)
        if (e.role == role) return &e;
    return nullptr;
}

// The registry tells registrations in the bus's own spelling
// ("Object:StateChanged:Focused") and readers ask in theirs
// ("object:state-changed:focused"): they compare without case and dashes.
std::vector<std::string> parts_of(const std::string& spelt) {
    std::string type;
    // Letters are lowered by arithmetic on A to Z, so the result does not depend on the process's
    // locale.
    for (char c : spelt)
        if (c != '-') type += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    std::vector<std::string> parts;
    size_t from = 0;
    // The text after the last colon is always added, even when empty, so n colons give n + 1
    // parts: "focus:" becomes "focus" and "", and an empty string becomes one empty part.
    for (;;) {
        size_t colon = type.find(':', from);
        parts.push_back(type.substr(from, colon == std::string::npos ? std::string::npos : colon - from));
        if (colon == std::string::npos) return parts;
        from = colon + 1;
    }
}

// The detail goes into the signal and into the end of its type string, so the two cannot differ.
// An empty detail leaves a trailing colon, as in "object:text-caret-moved:". The member is stored
// as a bare pointer, so it must be a literal or live as long as the signal.
AtspiSignal object_signal(const char* member, const char* major, std::string detail) {
    AtspiSignal s{ATSPI_DBUS_INTERFACE_EVENT_OBJECT, member, detail, std::string("object:") + major + ":" + detail};
    return s;
}

AtspiSignal window_signal(const char* member, const char* major) {
    // A window's type has two parts and no trailing colon, as in "window:activate".
    return {"org.a11y.atspi.Event.Window", member, "", std::string("window:") + major};
}

}  // namespace

uint32_t atspi_role(AccessibleRole role) {
    const RoleEntry* e = role_entry(role);
    return e ? static_cast<uint32_t>(e->atspi) : static_cast<uint32_t>(ATSPI_ROLE_UNKNOWN);
}

const char* atspi_role_name(AccessibleRole role) {
    const RoleEntry* e = role_entry(role);
    return e ? e->name : "unknown";
}

void atspi_states(uint64_t states, uint32_t& low, uint32_t& high) {
    low = high = 0;
    // Bits of the set that have no entry are dropped.
    for (const StateEntry& e : kStates) {
        if (!(states & e.state)) continue;
        // State numbers below 32 go to the low word and the rest to the high one: a state numbered
        // 35 sets bit 35 % 32 = 3 of high.
        unsigned bit = static_cast<unsigned>(e.atspi);
        (bit < 32 ? low : high) |= 1u << (bit % 32);
    }
}

const char* atspi_state_name(uint64_t state) {
    // This compares for equality and does not test a bit, so it expects exactly one state. A
    // combination of states gives the empty string.
    for (const StateEntry& e : kStates)
        if (e.state == state) return e.name;
    return "";
}

AtspiSignal atspi_signal(const AccessibleEvent& event) {
    using T = AccessibleEventType;
    // Name and value changes share one member and differ in their detail, as do added and removed
    // children, and inserted and deleted text. A type outside the cases gets the empty signal at
    // the end.
    switch (event.type) {
        case T::Focus:
            return {"org.a11y.atspi.Event.Focus", "Focus", "", "focus:"};
        case T::StateChanged:
            return object_signal("StateChanged", "state-changed", atspi_state_name(event.state));
        case T::NameChanged:
            return object_signal("PropertyChange", "property-change", "accessible-name");
        case T::ValueChanged:
            return object_signal("PropertyChange", "property-change", "accessible-value");
        case T::ChildAdded:
            return object_signal("ChildrenChanged", "children-changed", "add");
        case T::ChildRemoved:
            return object_signal("ChildrenChanged", "children-changed", "remove");
        case T::TextInserted:
            return object_signal("TextChanged", "text-changed", "insert");
        case T::TextRemoved:
            return object_signal("TextChanged", "text-changed", "delete");
        case T::CaretMoved:
            return object_signal("TextCaretMoved", "text-caret-moved", "");
        case T::SelectionChanged:
            return object_signal("SelectionChanged", "selection-changed", "");
        case T::ActiveDescendant:
            return object_signal("ActiveDescendantChanged", "active-descendant-changed", "");
        case T::WindowCreated:
            return window_signal("Create", "create");
        case T::WindowDestroyed:
            return window_signal("Destroy", "destroy");
        case T::WindowActivated:
            return window_signal("Activate", "activate");
        case T::WindowDeactivated:
            return window_signal("Deactivate", "deactivate");
    }
    return {};
}

// Registered as "object:state-changed", it matches "object:state-changed:focused", because the
// third part is not asked for. An empty registration matches any event.
bool atspi_event_matches(const std::string& registered, const std::string& type) {
    std::vector<std::string> wanted = parts_of(registered), parts = parts_of(type);
    for (size_t i = 0; i < wanted.size(); ++i) {
        // Empty parts are skipped before the length is compared, so "window:activate:" still
        // matches the two-part "window:activate", while a third part with text in it would not.
        if (wanted[i].empty()) continue;
        if (i >= parts.size() || wanted[i] != parts[i]) return false;
    }
    return true;
}

}  // namespace platform::host::sdl
