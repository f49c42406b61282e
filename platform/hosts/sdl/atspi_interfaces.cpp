// Component, Action, Selection and Value: where an object is on the screen
// (the platform's logical pixels times the display's scale) and what may be
// done to it.
#include <atspi/atspi-constants.h>
#include <errno.h>

#include <algorithm>

#include "platform/hosts/sdl/atspi_objects.h"
#include "platform/hosts/sdl/atspi_service.h"

namespace platform::host::sdl {

namespace {

// Passed as the flag of the methods below, this lets any caller on the bus use them; without it
// sd-bus checks the caller's rights before it runs a handler.
constexpr uint64_t kAnyone = SD_BUS_VTABLE_UNPRIVILEGED;

// The layer, the MDI order and the focus rule all rest on this test, so a role added here changes
// all three answers.
bool is_window(AccessibleRole role) {
    return role == AccessibleRole::Frame || role == AccessibleRole::Dialog || role == AccessibleRole::Alert ||
           role == AccessibleRole::Window;
}

// The origin that coordinates of this type count from, on the screen in
// logical pixels: the screen's (0), the object's top-level window's (1), its
// parent's (2).
void origin_of(AtspiService& service, AccessibleId id, const AccessibleNode& node, uint32_t coord, int& x, int& y) {
    // Zero is set first because the early returns below rely on it: when a parent or an ancestor
    // cannot be described, the coordinates count from the screen's origin.
    x = y = 0;
    if (coord == ATSPI_COORD_TYPE_SCREEN) return;
    AccessibleNode above;
    if (coord == ATSPI_COORD_TYPE_PARENT) {
        // A top-level window has the program as its parent, and the program is not asked for a
        // place. The window's parent coordinates are then its screen coordinates.
        if (node.parent != kAccessibleApplication && service.tree()->describe(node.parent, above)) {
            x = above.extents.x;
            y = above.extents.y;
        }
        return;
    }
    // The top-level window: the ancestor whose parent is the program.
    AccessibleId at = id;
    AccessibleNode n = node;
    // For a button in a panel in a frame, n becomes the panel, then the frame, and the walk stops
    // there because the frame's parent is the program. A window asked about itself takes no step
    // and is its own origin. The limit of 64 steps ends the walk even if the parents form a loop;
    // the ancestor reached by then gives the origin. A coordinate type that is neither screen nor
    // parent also comes this way.
    for (int depth = 0; depth < 64 && n.parent != kAccessibleApplication && n.parent != kNoAccessible; ++depth) {
        // The id is copied out before the call because n is both where it comes from and what
        // describe fills.
        at = n.parent;
        if (!service.tree()->describe(at, n)) return;
    }
    x = n.extents.x;
    y = n.extents.y;
}

// The origin is taken off in logical pixels and the scale is applied last, since the node's
// extents and the origin are both logical. With x 110, a window at 100 and a scale of 2, the
// result is (110 - 100) * 2 = 20. Width and height do not depend on the origin.
AccessibleRect extents_in(AtspiService& service, AccessibleId id, const AccessibleNode& node, uint32_t coord) {
    int ox, oy;
    origin_of(service, id, node, coord, ox, oy);
    int s = service.scale();
    return {(node.extents.x - ox) * s, (node.extents.y - oy) * s, node.extents.width * s, node.extents.height * s};
}

// A point given in coordinates of this type, on the screen in logical pixels.
void to_screen(AtspiService& service, AccessibleId id, const AccessibleNode& node, uint32_t coord, int& x, int& y) {
    int ox, oy;
    origin_of(service, id, node, coord, ox, oy);
    int s = service.scale();
    // The reverse order of extents_in: first the scale is undone, then the logical origin is
    // added. With a scale of 2 and a window at 100, an x of 21 becomes 21 / 2 + 100 = 110, as
    // integer division drops the remainder. The scale must not be 0.
    x = x / s + ox;
    y = y / s + oy;
}

// The gate for whatever changes an object here: taking focus, doing an action, selecting a child
// and setting the value.
bool sensitive(const AccessibleNode& node) { return (node.states & kStateSensitive) != 0; }

// ---- Component ----

int contains(sd_bus_message* m, AtspiService& service, const AccessibleId& id, const AccessibleNode& node,
             sd_bus_error*) {
    int x, y;
    uint32_t coord;
    int r = sd_bus_message_read(m, "iiu", &x, &y, &coord);
    if (r < 0) return r;
    // The rectangle is brought into the caller's coordinates, so the point is compared as it came
    // and needs no to_screen.
    AccessibleRect e = extents_in(service, id, node, coord);
    // The right and bottom edges lie outside: with x 10 and width 5, 10 to 14 are inside and 15 is
    // not. An object of no width or height contains no point.
    bool inside = x >= e.x && x < e.x + e.width && y >= e.y && y < e.y + e.height;
    return sd_bus_reply_method_return(m, "b", inside ? 1 : 0);
}

int at_point(sd_bus_message* m, AtspiService& service, const AccessibleId& id, const AccessibleNode& node,
             sd_bus_error*) {
    int x, y;
    uint32_t coord;
    int r = sd_bus_message_read(m, "iiu", &x, &y, &coord);
    if (r < 0) return r;
    // The tree is searched in logical screen pixels, so the caller's point is converted in place
    // first.
    to_screen(service, id, node, coord, x, y);
    // When nothing is found there, the id is kNoAccessible and append_reference writes the null
    // reference, so the caller gets a normal reply and not an error.
    AccessibleId found = service.tree()->child_at_point(id, x, y);
    sd_bus_message* reply = nullptr;
    r = sd_bus_message_new_method_return(m, &reply);
    if (r >= 0) r = append_reference(reply, service, found);
    if (r >= 0) r = sd_bus_send(nullptr, reply, nullptr);
    // The send keeps a reference of its own if it has to queue the message, so this one is dropped
    // in either case. If the reply was never made the pointer is still null, which the call
    // accepts.
    sd_bus_message_unref(reply);
    return r;
}

int extents(sd_bus_message* m, AtspiService& service, const AccessibleId& id, const AccessibleNode& node,
            sd_bus_error*) {
    uint32_t coord;
    int r = sd_bus_message_read(m, "u", &coord);
    if (r < 0) return r;
    AccessibleRect e = extents_in(service, id, node, coord);
    return sd_bus_reply_method_return(m, "(iiii)", e.x, e.y, e.width, e.height);
}

int position(sd_bus_message* m, AtspiService& service, const AccessibleId& id, const AccessibleNode& node,
             sd_bus_error*) {
    uint32_t coord;
    int r = sd_bus_message_read(m, "u", &coord);
    if (r < 0) return r;
    AccessibleRect e = extents_in(service, id, node, coord);
    return sd_bus_reply_method_return(m, "ii", e.x, e.y);
}

int size(sd_bus_message* m, AtspiService& service, const AccessibleId& id, const AccessibleNode& node, sd_bus_error*) {
    // Width and height are the same in each coordinate type; the screen type is used because it
    // needs no look at the parents.
    AccessibleRect e = extents_in(service, id, node, ATSPI_COORD_TYPE_SCREEN);
    return sd_bus_reply_method_return(m, "ii", e.width, e.height);
}

int layer(sd_bus_message* m, AtspiService&, const AccessibleId&, const AccessibleNode& node, sd_bus_error*) {
    // Windows are tested first, then menus and their items. A menu bar is in neither group and so
    // counts as an ordinary widget.
    AtspiComponentLayer l = is_window(node.role) ? ATSPI_LAYER_WINDOW
                            : node.role == AccessibleRole::MenuItem || node.role == AccessibleRole::Menu
                                ? ATSPI_LAYER_POPUP
                                : ATSPI_LAYER_WIDGET;
    return sd_bus_reply_method_return(m, "u", static_cast<uint32_t>(l));
}

int mdi_z_order(sd_bus_message* m, AtspiService&, const AccessibleId&, const AccessibleNode& node, sd_bus_error*) {
    // Windows answer 0 and other objects -1. The "n" in the signature is a 16-bit signed integer,
    // hence the cast.
    return sd_bus_reply_method_return(m, "n", static_cast<int16_t>(is_window(node.role) ? 0 : -1));
}

// The reply says whether the request was accepted, not that the focus has moved: the move is
// queued with later() and the answer is sent without waiting for it. A window needs just to be
// sensitive, while other objects must also be focusable.
int grab_focus(sd_bus_message* m, AtspiService& service, const AccessibleId& id, const AccessibleNode& node,
               sd_bus_error*) {
    bool can = sensitive(node) && (is_window(node.role) || (node.states & kStateFocusable));
    if (can)
        service.later([&service, id] {
            // The tree is looked up again when the task runs, as it may have gone since the call.
            // The id is captured by value because the parameter is a reference that need not
            // outlive the handler; the service is captured by reference and must outlive the task.
            if (service.tree()) service.tree()->focus(id);
        });
    return sd_bus_reply_method_return(m, "b", can ? 1 : 0);
}

// Registered without on_object, so it looks up no node and gives the same answer, fully opaque,
// for each object that has the interface.
int alpha(sd_bus_message* m, void*, sd_bus_error*) { return sd_bus_reply_method_return(m, "d", 1.0); }

// The program's windows keep the size and place it gives them.
int refuse(sd_bus_message* m, void*, sd_bus_error*) { return sd_bus_reply_method_return(m, "b", 0); }

// sd-bus compares a call's arguments with the signature given here before it runs the handler, so
// a signature and what its handler reads and replies must change together. That check is also why
// refuse can leave its arguments unread. sd-bus keeps a pointer to the table and no copy, so it
// needs static storage.
const sd_bus_vtable kComponent[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("Contains", "iiu", "b", on_object<contains>, kAnyone),
    SD_BUS_METHOD("GetAccessibleAtPoint", "iiu", "(so)", on_object<at_point>, kAnyone),
    SD_BUS_METHOD("GetExtents", "u", "(iiii)", on_object<extents>, kAnyone),
    SD_BUS_METHOD("GetPosition", "u", "ii", on_object<position>, kAnyone),
    SD_BUS_METHOD("GetSize", "", "ii", on_object<size>, kAnyone),
    SD_BUS_METHOD("GetLayer", "", "u", on_object<layer>, kAnyone),
    SD_BUS_METHOD("GetMDIZOrder", "", "n", on_object<mdi_z_order>, kAnyone),
    SD_BUS_METHOD("GrabFocus", "", "b", on_object<grab_focus>, kAnyone),
    SD_BUS_METHOD("GetAlpha", "", "d", alpha, kAnyone),
    SD_BUS_METHOD("SetExtents", "iiiiu", "b", refuse, kAnyone),
    SD_BUS_METHOD("SetPosition", "iiu", "b", refuse, kAnyone),
    SD_BUS_METHOD("SetSize", "ii", "b", refuse, kAnyone),
    SD_BUS_METHOD("ScrollTo", "u", "b", refuse, kAnyone),
    SD_BUS_METHOD("ScrollToPoint", "uii", "b", refuse, kAnyone),
    SD_BUS_VTABLE_END,
};

// ---- Action ----

int get_action_count(sd_bus_message* reply, AtspiService&, const AccessibleId&, const AccessibleNode& node,
                     sd_bus_error*) {
    // A property getter appends to the reply it is handed and does not send it, unlike the method
    // handlers, which make and send their own.
    return sd_bus_message_append(reply, "i", static_cast<int>(node.actions.size()));
}

// Reads the action's index; false (with an error) when the node has none there.
bool action_index(sd_bus_message* m, const AccessibleNode& node, int& index, sd_bus_error* error) {
    // An unreadable argument and an index out of range end in the same error. With two actions, 0
    // and 1 pass while -1 and 2 fail. The index may have been written even when the result is
    // false, so callers must return before they use it as a subscript.
    if (sd_bus_message_read(m, "i", &index) < 0 || index < 0 || index >= static_cast<int>(node.actions.size())) {
        sd_bus_error_setf(error, SD_BUS_ERROR_INVALID_ARGS, "no such action");
        return false;
    }
    return true;
}

int action_name(sd_bus_message* m, AtspiService&, const AccessibleId&, const AccessibleNode& node,
                sd_bus_error* error) {
    int index;
    if (!action_index(m, node, index, error)) return -EINVAL;
    // Serves both GetName and GetLocalizedName, so the two give the same string.
    return sd_bus_reply_method_return(m, "s", node.actions[static_cast<size_t>(index)].c_str());
}

int action_blank(sd_bus_message* m, AtspiService&, const AccessibleId&, const AccessibleNode& node,
                 sd_bus_error* error) {
    int index;
    // The index is checked although the answer is blank, so a wrong index is an error here just as
    // it is for the name.
    if (!action_index(m, node, index, error)) return -EINVAL;
    return sd_bus_reply_method_return(m, "s", "");
}

int actions(sd_bus_message* m, AtspiService&, const AccessibleId&, const AccessibleNode& node, sd_bus_error*) {
    sd_bus_message* reply = nullptr;
    int r = sd_bus_message_new_method_return(m, &reply);
    // Each step runs only if those before it succeeded, so the first failure reaches the return
    // value while the unref still happens. With no actions the array is opened and closed empty.
    // The two blank strings in each entry agree with what action_blank answers.
    if (r >= 0) r = sd_bus_message_open_container(reply, 'a', "(sss)");
    for (const std::string& a : node.actions)
        if (r >= 0) r = sd_bus_message_append(reply, "(sss)", a.c_str(), "", "");
    if (r >= 0) r = sd_bus_message_close_container(reply);
    if (r >= 0) r = sd_bus_send(nullptr, reply, nullptr);
    sd_bus_message_unref(reply);
    return r;
}

int do_action(sd_bus_message* m, AtspiService& service, const AccessibleId& id, const AccessibleNode& node,
              sd_bus_error* error) {
    int index;
    if (!action_index(m, node, index, error)) return -EINVAL;
    // A disabled object is answered with false, while an action that does not exist is an error.
    // The order matters: the index is judged first, even on a disabled object.
    if (!sensitive(node)) return sd_bus_reply_method_return(m, "b", 0);
    // The action runs after this handler has replied, so true means that it was queued. Both id
    // and index are copied, as neither the parameter nor the local can be relied on by then.
    service.later([&service, id, index] {
        if (service.tree()) service.tree()->act(id, index);
    });
    return sd_bus_reply_method_return(m, "b", 1);
}

const sd_bus_vtable kAction[] = {
    SD_BUS_VTABLE_START(0),
    // Spelt both ways: the interface files and the client libraries differ.
    SD_BUS_PROPERTY("NActions", "i", object_property<get_action_count>, 0, 0),
    SD_BUS_PROPERTY("nActions", "i", object_property<get_action_count>, 0, 0),
    SD_BUS_METHOD("GetDescription", "i", "s", on_object<action_blank>, kAnyone),
    SD_BUS_METHOD("GetName", "i", "s", on_object<action_name>, kAnyone),
    SD_BUS_METHOD("GetLocalizedName", "i", "s", on_object<action_name>, kAnyone),
    SD_BUS_METHOD("GetKeyBinding", "i", "s", on_object<action_blank>, kAnyone),
    SD_BUS_METHOD("GetActions", "", "a(sss)", on_object<actions>, kAnyone),
    SD_BUS_METHOD("DoAction", "i", "b", on_object<do_action>, kAnyone),
    SD_BUS_VTABLE_END,
};

// ---- Selection ----

int get_selected_count(sd_bus_message* reply, AtspiService&, const AccessibleId&, const AccessibleNode& node,
                       sd_bus_error*) {
    return sd_bus_message_append(reply, "i", static_cast<int>(node.selected.size()));
}

int selected_child(sd_bus_message* m, AtspiService& service, const AccessibleId&, const AccessibleNode& node,
                   sd_bus_error*) {
    int index;
    int r = sd_bus_message_read(m, "i", &index);
    if (r < 0) return r;
    // The index counts within the selection, not among the children. If selected holds just 4,
    // index 0 gives child 4 of selection_of and index 1 gives kNoAccessible, which is sent as the
    // null reference.
    AccessibleId child = index >= 0 && index < static_cast<int>(node.selected.size())
                             ? service.tree()->child(node.selection_of, node.selected[static_cast<size_t>(index)])
                             : kNoAccessible;
    sd_bus_message* reply = nullptr;
    r = sd_bus_message_new_method_return(m, &reply);
    if (r >= 0) r = append_reference(reply, service, child);
    if (r >= 0) r = sd_bus_send(nullptr, reply, nullptr);
    sd_bus_message_unref(reply);
    return r;
}

int select_child(sd_bus_message* m, AtspiService& service, const AccessibleId& id, const AccessibleNode& node,
                 sd_bus_error*) {
    int index;
    int r = sd_bus_message_read(m, "i", &index);
    if (r < 0) return r;
    AccessibleNode items;
    // The order of the tests matters: items.child_count means something only once describe has
    // succeeded. The items are counted under selection_of, but the selection itself is asked of
    // the object called. An index out of range is answered with false and not with an error.
    bool can = sensitive(node) && service.tree()->describe(node.selection_of, items) && index >= 0 &&
               index < items.child_count;
    if (can)
        service.later([&service, id, index] {
            if (service.tree()) service.tree()->select(id, index, true);
        });
    return sd_bus_reply_method_return(m, "b", can ? 1 : 0);
}

int child_selected(sd_bus_message* m, AtspiService&, const AccessibleId&, const AccessibleNode& node, sd_bus_error*) {
    int index;
    int r = sd_bus_message_read(m, "i", &index);
    if (r < 0) return r;
    // Here the index is a child's index, compared with the entries of selected themselves: if it
    // holds just 4, then 4 is true and 0 is false. An index that no child has is simply not found.
    bool selected = std::find(node.selected.begin(), node.selected.end(), index) != node.selected.end();
    return sd_bus_reply_method_return(m, "b", selected ? 1 : 0);
}

// One item is selected at most, and a person cannot select none or all.
int refuse_index(sd_bus_message* m, void*, sd_bus_error*) {
    int index;
    int r = sd_bus_message_read(m, "i", &index);
    return r < 0 ? r : sd_bus_reply_method_return(m, "b", 0);
}

// The indexes differ in meaning: GetSelectedChild takes a place in the selection, SelectChild and
// IsChildSelected a child's index. Both spellings of the count share one getter.
const sd_bus_vtable kSelection[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_PROPERTY("NSelectedChildren", "i", object_property<get_selected_count>, 0, 0),
    SD_BUS_PROPERTY("nSelectedChildren", "i", object_property<get_selected_count>, 0, 0),
    SD_BUS_METHOD("GetSelectedChild", "i", "(so)", on_object<selected_child>, kAnyone),
    SD_BUS_METHOD("SelectChild", "i", "b", on_object<select_child>, kAnyone),
    SD_BUS_METHOD("DeselectSelectedChild", "i", "b", refuse_index, kAnyone),
    SD_BUS_METHOD("IsChildSelected", "i", "b", on_object<child_selected>, kAnyone),
    SD_BUS_METHOD("SelectAll", "", "b", refuse, kAnyone),
    SD_BUS_METHOD("ClearSelection", "", "b", refuse, kAnyone),
    SD_BUS_METHOD("DeselectChild", "i", "b", refuse_index, kAnyone),
    SD_BUS_VTABLE_END,
};

// ---- Value ----

int get_value(sd_bus*, const char* path, const char*, const char* property, sd_bus_message* reply, void* userdata,
              sd_bus_error* error) {
    AccessibleId id;
    AccessibleNode node;
    // The node is described afresh on each read, so the numbers are those of the moment.
    if (!atspi_object(path, userdata, id, node, error)) return -ENOENT;
    const AccessibleValue& v = node.value;
    std::string_view p = property;
    // Answered before the numbers because its signature is "s"; a double appended here would not
    // fit the declared type.
    if (p == "Text") return sd_bus_message_append(reply, "s", "");
    // One getter serves all the numeric properties and tells them apart by name. A name not
    // matched falls through to the current value, so a further property on this getter needs its
    // own case.
    double value = p == "MinimumValue"       ? v.minimum
                   : p == "MaximumValue"     ? v.maximum
                   : p == "MinimumIncrement" ? v.increment
                                             : v.current;
    return sd_bus_message_append(reply, "d", value);
}

int set_value(sd_bus*, const char* path, const char*, const char*, sd_bus_message* value, void* userdata,
              sd_bus_error* error) {
    AccessibleId id;
    AccessibleNode node;
    double wanted;
    if (!atspi_object(path, userdata, id, node, error)) return -ENOENT;
    int r = sd_bus_message_read(value, "d", &wanted);
    if (r < 0) return r;
    // Setting a property has no result to carry a false, so a disabled object is reported as an
    // error.
    if (!sensitive(node)) return sd_bus_error_setf(error, SD_BUS_ERROR_ACCESS_DENIED, "the object is disabled");
    AtspiService* service = &atspi_service(userdata);
    // The pointer is captured by value, so it still holds after this function returns. The 0
    // returned below confirms the write before the tree has been given the number.
    service->later([service, id, wanted] {
        if (service->tree()) service->tree()->set_value(id, wanted);
    });
    return 0;
}

// CurrentValue alone can be written; the bounds, the increment and the text have no setter.
const sd_bus_vtable kValue[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_PROPERTY("MinimumValue", "d", get_value, 0, 0),
    SD_BUS_PROPERTY("MaximumValue", "d", get_value, 0, 0),
    SD_BUS_PROPERTY("MinimumIncrement", "d", get_value, 0, 0),
    SD_BUS_WRITABLE_PROPERTY("CurrentValue", "d", get_value, set_value, 0, kAnyone),
    SD_BUS_PROPERTY("Text", "s", get_value, 0, 0),
    SD_BUS_VTABLE_END,
};

}  // namespace

// The tables are private to this file, and add_atspi_objects gets them through these functions to
// register them with the bus.
const sd_bus_vtable* atspi_component_table() { return kComponent; }
const sd_bus_vtable* atspi_action_table() { return kAction; }
const sd_bus_vtable* atspi_selection_table() { return kSelection; }
const sd_bus_vtable* atspi_value_table() { return kValue; }

}  // namespace platform::host::sdl
