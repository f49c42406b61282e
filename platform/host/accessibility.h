// The desktop's accessibility service: what a screen reader sees of the program
// and what it may do there. The platform offers its windows, controls, list
// items and menus as a tree of accessible objects (AccessibleTree); a host that
// speaks to the desktop's accessibility bus (Accessibility) publishes that tree
// and the platform's events, and hands back what an assistive technology asks
// for. Neither side knows the other's internals: the platform knows nothing of
// the bus, the host nothing of windows.
//
// Contract: everything is called on the loop's thread. The tree is read while
// the host answers the bus; what changes the program (act, focus, select,
// set_value) is called only from pump(), outside the bus's callbacks, since a
// press may open a message box whose own loop pumps the host again. Texts are
// UTF-8; rectangles are on the screen, in logical pixels (the host applies its
// scale). An object is named by an AccessibleId that the platform makes from
// its own handles and indices: once its object has gone an id names nothing,
// or, for a list's item, the item now at its place.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::host {

using AccessibleId = uint64_t;
// The program itself: the root of the tree, whose children are its windows.
constexpr AccessibleId kAccessibleApplication = 0;
constexpr AccessibleId kNoAccessible = ~AccessibleId{0};

enum class AccessibleRole : uint8_t {
    Application,
    Frame,   // a main window
    Dialog,  // a modal dialog
    Alert,   // a message box
    Window,  // any other top-level window
    Panel,
    PushButton,
    CheckBox,
    RadioButton,
    List,
    ListItem,
    ComboBox,
    Text,  // an edit field
    Label,
    ScrollBar,
    Slider,
    MenuBar,
    Menu,
    MenuItem,
    Separator,
    Icon,
};

// The states of an object, one bit each.
enum AccessibleState : uint64_t {
    kStateEnabled = 1ull << 0,
    kStateSensitive = 1ull << 1,
    kStateFocusable = 1ull << 2,
    kStateFocused = 1ull << 3,
    kStateCheckable = 1ull << 4,
    kStateChecked = 1ull << 5,
    kStateSelectable = 1ull << 6,
    kStateSelected = 1ull << 7,
    kStateShowing = 1ull << 8,
    kStateVisible = 1ull << 9,
    kStateModal = 1ull << 10,
    kStateDefault = 1ull << 11,
    kStateActive = 1ull << 12,
    kStateEditable = 1ull << 13,
    kStateSingleLine = 1ull << 14,
    kStateMultiLine = 1ull << 15,
    kStateHorizontal = 1ull << 16,
    kStateVertical = 1ull << 17,
    kStateExpandable = 1ull << 18,
    kStateExpanded = 1ull << 19,
    kStateHasPopup = 1ull << 20,
    kStateIconified = 1ull << 21,
    kStatePressed = 1ull << 22,
    kStateResizable = 1ull << 23,
};

struct AccessibleValue {
    double minimum = 0, maximum = 0, current = 0, increment = 1;
};

struct AccessibleRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// One object as it is now.
struct AccessibleNode {
    AccessibleRole role = AccessibleRole::Panel;
    std::string name;
    std::string description;
    uint64_t states = 0;
    AccessibleId parent = kNoAccessible;
    int index_in_parent = -1;
    int child_count = 0;
    AccessibleRect extents;  // on the screen; empty for what is not on it
    std::vector<std::string> actions;
    // The object that labels this one (a static text before a list), if any.
    AccessibleId labelled_by = kNoAccessible;
    AccessibleId label_for = kNoAccessible;

    // Text: an edit field's contents or a label's, with the caret and the
    // selection in characters (the same before and after: no selection).
    bool has_text = false;
    std::string text;
    int caret = -1;
    int selection_start = 0, selection_end = 0;

    bool has_value = false;
    AccessibleValue value;

    // Selection among the children of `selection_of` (a list's own items; a
    // combo box's, those of its dropped list): `selected` holds their indices.
    bool has_selection = false;
    AccessibleId selection_of = kNoAccessible;
    std::vector<int> selected;
};

class AccessibleTree {
public:
    virtual ~AccessibleTree() = default;
    // False when id names nothing (any more).
    virtual bool describe(AccessibleId id, AccessibleNode& out) = 0;
    // The index-th child; kNoAccessible past the end.
    virtual AccessibleId child(AccessibleId id, int index) = 0;
    // The deepest shown object at a point of the screen inside id; kNoAccessible when none.
    virtual AccessibleId child_at_point(AccessibleId id, int x, int y) = 0;

    // What a person would do to the object, each false when it cannot be done
    // now: its action number `action`; giving it the keyboard focus; selecting
    // or deselecting its child; moving its value.
    virtual bool act(AccessibleId id, int action) = 0;
    virtual bool focus(AccessibleId id) = 0;
    virtual bool select(AccessibleId id, int child, bool selected) = 0;
    virtual bool set_value(AccessibleId id, double value) = 0;
};

enum class AccessibleEventType : uint8_t {
    Focus,         // id took the keyboard focus
    StateChanged,  // `state` turned `on`
    NameChanged,   // text: the new name
    ChildAdded,    // child at index
    ChildRemoved,  // child at index
    TextInserted,  // text at index
    TextRemoved,   // text at index
    CaretMoved,    // index: the new caret
    ValueChanged,  //
    SelectionChanged,
    ActiveDescendant,  // child: the item that a focused list moved to
    WindowCreated,     // text: the window's name, for these four
    WindowDestroyed,
    WindowActivated,
    WindowDeactivated,
};

struct AccessibleEvent {
    AccessibleEventType type = AccessibleEventType::Focus;
    AccessibleId id = kNoAccessible;
    uint64_t state = 0;
    bool on = false;
    int index = 0;
    AccessibleId child = kNoAccessible;
    std::string text;
};

// The host's side.
class Accessibility {
public:
    virtual ~Accessibility() = default;
    // The platform's tree; null as the platform's windows go away for good.
    virtual void attach(AccessibleTree* tree) = 0;
    // Whether an assistive technology listens to events at all: without one,
    // the platform makes none.
    virtual bool listening() const = 0;
    virtual void notify(const AccessibleEvent& event) = 0;
    // Each time the loop looks for work: reads what came from the bus and
    // carries out the requests that change the program.
    virtual void pump() = 0;
};

}  // namespace platform::host
