/*
 * Puts the accessible tree on the bus: it maps object ids to paths and back, answers the
 * Accessible, Application and Cache interfaces, and registers these with the tables from the other
 * files. Each interface is registered once for the whole path prefix, and find decides for each
 * path whether the object there has it. The service travels as the userdata of each registration,
 * and handlers reach the tree through it. Nodes are described anew for a request and not kept
 * here, so a path whose object has gone stops resolving.
 */
#include "platform/hosts/sdl/atspi_objects.h"

#include <atspi/atspi-constants.h>
#include <errno.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/hosts/sdl/atspi_names.h"
#include "platform/hosts/sdl/atspi_service.h"

namespace platform::host::sdl {

namespace {

constexpr uint64_t kAnyone = SD_BUS_VTABLE_UNPRIVILEGED;
constexpr const char* kUnknownObject = "org.freedesktop.DBus.Error.UnknownObject";

// Which interfaces an object has, by its node.
enum class Face { Accessible, Application, Component, Action, Text, Selection, Value };

// Both find and GetInterfaces ask this function, so the interfaces an object lists are the ones it
// answers on. The program itself has no Component, as it has no place on the screen.
bool has(Face face, AccessibleId id, const AccessibleNode& node) {
    switch (face) {
        case Face::Accessible:
            return true;
        case Face::Application:
            return id == kAccessibleApplication;
        case Face::Component:
            return id != kAccessibleApplication;
        case Face::Action:
            return !node.actions.empty();
        case Face::Text:
            return node.has_text;
        case Face::Selection:
            return node.has_selection;
        case Face::Value:
            return node.has_value;
    }
    return false;
}

// sd-bus calls this to learn whether the interface exists at a path: 0 means no and 1 means yes.
// The callback's fixed signature has no room for the interface, so that is a template argument and
// each table gets its own instance.
template <Face F>
int find(sd_bus*, const char* path, const char*, void* userdata, void** found, sd_bus_error*) {
    AtspiService& service = atspi_service(userdata);
    AccessibleId id;
    AccessibleNode node;
    // The tests depend on their order: the tree must exist before it is asked, the path must yield
    // an id before it is described, and the node must be filled before has reads it.
    if (!service.tree() || !atspi_id(path, id) || !service.tree()->describe(id, node) || !has(F, id, node)) return 0;
    *found = userdata;
    // The pointer stored in found is what the table's handlers receive as their userdata, so it
    // must remain the service for atspi_service to cast.
    return 1;
}

// ---- Accessible ----

int get_name(sd_bus_message* reply, AtspiService&, const AccessibleId& id, const AccessibleNode& node, sd_bus_error*) {
    // The program's own name is the process's, as every toolkit gives it.
    if (id == kAccessibleApplication && node.name.empty())
        return sd_bus_message_append(reply, "s", program_invocation_short_name);
    return sd_bus_message_append(reply, "s", node.name.c_str());
}

int get_description(sd_bus_message* reply, AtspiService&, const AccessibleId&, const AccessibleNode& node,
                    sd_bus_error*) {
    return sd_bus_message_append(reply, "s", node.description.c_str());
}

int get_parent(sd_bus_message* reply, AtspiService& service, const AccessibleId& id, const AccessibleNode& node,
               sd_bus_error*) {
    // The program's parent is the desktop, which belongs to another bus connection.
    // append_reference would put this program's own bus name in front of the path, so the pair is
    // written by hand from what the service holds.
    if (id == kAccessibleApplication)
        return sd_bus_message_append(reply, "(so)", service.desktop_name().c_str(), service.desktop_path().c_str());
    return append_reference(reply, service, node.parent);
}

int get_child_count(sd_bus_message* reply, AtspiService&, const AccessibleId&, const AccessibleNode& node,
                    sd_bus_error*) {
    return sd_bus_message_append(reply, "i", node.child_count);
}

int get_locale(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*, sd_bus_error*) {
    return sd_bus_message_append(reply, "s", "en_US");
}

int get_empty(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*, sd_bus_error*) {
    return sd_bus_message_append(reply, "s", "");
}

int child_at_index(sd_bus_message* m, AtspiService& service, const AccessibleId& id, const AccessibleNode&,
                   sd_bus_error* error) {
    int index = 0;
    int r = sd_bus_message_read(m, "i", &index);
    if (r < 0) return r;
    // The index goes to the tree unchecked, so a negative or too large one relies on child()
    // giving kNoAccessible. That is an error here, whereas GetChildAtIndex's relatives, such as
    // GetSelectedChild, answer with the null reference.
    AccessibleId child = service.tree()->child(id, index);
    if (child == kNoAccessible) return sd_bus_error_setf(error, SD_BUS_ERROR_INVALID_ARGS, "no child %d", index);
    sd_bus_message* reply = nullptr;
    r = sd_bus_message_new_method_return(m, &reply);
    if (r >= 0) r = append_reference(reply, service, child);
    if (r >= 0) r = sd_bus_send(nullptr, reply, nullptr);
    sd_bus_message_unref(reply);
    return r;
}

int children(sd_bus_message* m, AtspiService& service, const AccessibleId& id, const AccessibleNode& node,
             sd_bus_error*) {
    sd_bus_message* reply = nullptr;
    int r = sd_bus_message_new_method_return(m, &reply);
    if (r >= 0) r = sd_bus_message_open_container(reply, 'a', "(so)");
    // The count comes from the node described for this call. A child that the tree does not give
    // still takes its place as a null reference, so positions in the array stay equal to child
    // indexes. The loop stops at the first append that fails.
    for (int i = 0; r >= 0 && i < node.child_count; ++i)
        r = append_reference(reply, service, service.tree()->child(id, i));
    if (r >= 0) r = sd_bus_message_close_container(reply);
    if (r >= 0) r = sd_bus_send(nullptr, reply, nullptr);
    sd_bus_message_unref(reply);
    return r;
}

int index_in_parent(sd_bus_message* m, AtspiService&, const AccessibleId&, const AccessibleNode& node, sd_bus_error*) {
    return sd_bus_reply_method_return(m, "i", node.index_in_parent);
}

// Writes one entry of the relation set into a reply whose outer array is already open. The format
// allows several targets, and this writes an array of one. The containers close in the reverse
// order of opening: first the array, then the struct.
int relation(sd_bus_message* reply, const AtspiService& service, AtspiRelationType type, AccessibleId target) {
    int r = sd_bus_message_open_container(reply, 'r', "ua(so)");
    if (r >= 0) r = sd_bus_message_append(reply, "u", static_cast<uint32_t>(type));
    if (r >= 0) r = sd_bus_message_open_container(reply, 'a', "(so)");
    if (r >= 0) r = append_reference(reply, service, target);
    if (r >= 0) r = sd_bus_message_close_container(reply);
    if (r >= 0) r = sd_bus_message_close_container(reply);
    return r;
}

int relation_set(sd_bus_message* m, AtspiService& service, const AccessibleId&, const AccessibleNode& node,
                 sd_bus_error*) {
    sd_bus_message* reply = nullptr;
    int r = sd_bus_message_new_method_return(m, &reply);
    if (r >= 0) r = sd_bus_message_open_container(reply, 'a', "(ua(so))");
    // Each relation is written only when the node has it, so an object with neither gets an empty
    // array and one with both gets two entries.
    if (r >= 0 && node.labelled_by != kNoAccessible)
        r = relation(reply, service, ATSPI_RELATION_LABELLED_BY, node.labelled_by);
    if (r >= 0 && node.label_for != kNoAccessible)
        r = relation(reply, service, ATSPI_RELATION_LABEL_FOR, node.label_for);
    if (r >= 0) r = sd_bus_message_close_container(reply);
    if (r >= 0) r = sd_bus_send(nullptr, reply, nullptr);
    sd_bus_message_unref(reply);
    return r;
}

int role(sd_bus_message* m, AtspiService&, const AccessibleId&, const AccessibleNode& node, sd_bus_error*) {
    return sd_bus_reply_method_return(m, "u", atspi_role(node.role));
}

int role_name(sd_bus_message* m, AtspiService&, const AccessibleId&, const AccessibleNode& node, sd_bus_error*) {
    return sd_bus_reply_method_return(m, "s", atspi_role_name(node.role));
}

int state(sd_bus_message* m, AtspiService&, const AccessibleId&, const AccessibleNode& node, sd_bus_error*) {
    uint32_t low, high;
    atspi_states(node.states, low, high);
    // For an array, sd-bus takes the number of elements first and then the elements: 2, then the
    // low word, then the high word. Readers number the states across both words, so the order must
    // stay.
    return sd_bus_reply_method_return(m, "au", 2, low, high);
}

int attributes(sd_bus_message* m, AtspiService&, const AccessibleId&, const AccessibleNode&, sd_bus_error*) {
    // The 1 is the number of dictionary entries that follow, and each entry is a key and a value.
    return sd_bus_reply_method_return(m, "a{ss}", 1, "toolkit", "sonatine");
}

int application(sd_bus_message* m, AtspiService& service, const AccessibleId&, const AccessibleNode&, sd_bus_error*) {
    sd_bus_message* reply = nullptr;
    int r = sd_bus_message_new_method_return(m, &reply);
    // The answer is the same for each object: the reference to the root, under this program's bus
    // name.
    if (r >= 0) r = append_reference(reply, service, kAccessibleApplication);
    if (r >= 0) r = sd_bus_send(nullptr, reply, nullptr);
    sd_bus_message_unref(reply);
    return r;
}

int interfaces(sd_bus_message* m, AtspiService&, const AccessibleId& id, const AccessibleNode& node, sd_bus_error*) {
    struct Named {
        Face face;
        const char* name;
    };
    // A new Face needs a line here, a case in has and a table in add_atspi_objects; without the
    // line the interface would answer but not be listed.
    static constexpr Named kFaces[] = {
        {Face::Accessible, ATSPI_DBUS_INTERFACE_ACCESSIBLE},
        {Face::Application, ATSPI_DBUS_INTERFACE_APPLICATION},
        {Face::Component, ATSPI_DBUS_INTERFACE_COMPONENT},
        {Face::Action, ATSPI_DBUS_INTERFACE_ACTION},
        {Face::Text, ATSPI_DBUS_INTERFACE_TEXT},
        {Face::Selection, ATSPI_DBUS_INTERFACE_SELECTION},
        {Face::Value, ATSPI_DBUS_INTERFACE_VALUE},
    };
    sd_bus_message* reply = nullptr;
    int r = sd_bus_message_new_method_return(m, &reply);
    if (r >= 0) r = sd_bus_message_open_container(reply, 'a', "s");
    for (const Named& f : kFaces)
        if (r >= 0 && has(f.face, id, node)) r = sd_bus_message_append(reply, "s", f.name);
    if (r >= 0) r = sd_bus_message_close_container(reply);
    if (r >= 0) r = sd_bus_send(nullptr, reply, nullptr);
    sd_bus_message_unref(reply);
    return r;
}

// The constant flag tells clients that a value does not change while the object exists, so they
// may cache it. Name, Description, Parent and ChildCount are without it because they are read from
// the node on each request. Role names are not translated, so both role name methods share a
// handler.
const sd_bus_vtable kAccessible[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_PROPERTY("Name", "s", object_property<get_name>, 0, 0),
    SD_BUS_PROPERTY("Description", "s", object_property<get_description>, 0, 0),
    SD_BUS_PROPERTY("Parent", "(so)", object_property<get_parent>, 0, 0),
    SD_BUS_PROPERTY("ChildCount", "i", object_property<get_child_count>, 0, 0),
    SD_BUS_PROPERTY("Locale", "s", get_locale, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_PROPERTY("AccessibleId", "s", get_empty, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_METHOD("GetChildAtIndex", "i", "(so)", on_object<child_at_index>, kAnyone),
    SD_BUS_METHOD("GetChildren", "", "a(so)", on_object<children>, kAnyone),
    SD_BUS_METHOD("GetIndexInParent", "", "i", on_object<index_in_parent>, kAnyone),
    SD_BUS_METHOD("GetRelationSet", "", "a(ua(so))", on_object<relation_set>, kAnyone),
    SD_BUS_METHOD("GetRole", "", "u", on_object<role>, kAnyone),
    SD_BUS_METHOD("GetRoleName", "", "s", on_object<role_name>, kAnyone),
    SD_BUS_METHOD("GetLocalizedRoleName", "", "s", on_object<role_name>, kAnyone),
    SD_BUS_METHOD("GetState", "", "au", on_object<state>, kAnyone),
    SD_BUS_METHOD("GetAttributes", "", "a{ss}", on_object<attributes>, kAnyone),
    SD_BUS_METHOD("GetApplication", "", "(so)", on_object<application>, kAnyone),
    SD_BUS_METHOD("GetInterfaces", "", "as", on_object<interfaces>, kAnyone),
    SD_BUS_VTABLE_END,
};

// ---- Application ----

int get_toolkit(sd_bus*, const char*, const char*, const char* property, sd_bus_message* reply, void*, sd_bus_error*) {
    // One getter serves three properties. Version has no test of its own and is what the last line
    // answers.
    if (std::strcmp(property, "ToolkitName") == 0) return sd_bus_message_append(reply, "s", "sonatine");
    if (std::strcmp(property, "AtspiVersion") == 0) return sd_bus_message_append(reply, "s", "2.1");
    return sd_bus_message_append(reply, "s", "1.0");
}

int get_id(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void* userdata, sd_bus_error*) {
    return sd_bus_message_append(reply, "i", atspi_service(userdata).application_id());
}

// The registry numbers the program as it embeds it.
int set_id(sd_bus*, const char*, const char*, const char*, sd_bus_message* value, void* userdata, sd_bus_error*) {
    // The number is read straight into the service's field through the reference that
    // application_id() returns, and get_id reads it back from there. A failed read passes its
    // negative result on to sd-bus.
    return sd_bus_message_read(value, "i", &atspi_service(userdata).application_id());
}

// The "u" argument in the table is accepted and ignored, as the locale is the same for each
// category.
int locale(sd_bus_message* m, void*, sd_bus_error*) { return sd_bus_reply_method_return(m, "s", "en_US"); }

const sd_bus_vtable kApplication[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_PROPERTY("ToolkitName", "s", get_toolkit, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_PROPERTY("Version", "s", get_toolkit, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_PROPERTY("AtspiVersion", "s", get_toolkit, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_WRITABLE_PROPERTY("Id", "i", get_id, set_id, 0, kAnyone),
    SD_BUS_METHOD("GetLocale", "u", "s", locale, kAnyone),
    SD_BUS_VTABLE_END,
};

// ---- Cache ----

// Readers may ask for every object at once; the program has none made ahead
// of being asked for, so the cache they get is empty and they ask as they go.
int cache_items(sd_bus_message* m, void*, sd_bus_error*) {
    // The 0 is the number of elements, so nothing follows it. The full signature is still needed,
    // as the reply's type has to match the one declared in the table.
    return sd_bus_reply_method_return(m, "a((so)(so)(so)iiassusau)", 0);
}

// The two signals are declared so that they show in introspection; an entry here sends nothing by
// itself.
const sd_bus_vtable kCache[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("GetItems", "", "a((so)(so)(so)iiassusau)", cache_items, kAnyone),
    SD_BUS_SIGNAL("AddAccessible", "((so)(so)(so)iiassusau)", 0),
    SD_BUS_SIGNAL("RemoveAccessible", "(so)", 0),
    SD_BUS_VTABLE_END,
};

}  // namespace

// The cast is unchecked: the userdata must be the AtspiService pointer that add_atspi_objects
// registered and find handed on.
AtspiService& atspi_service(void* userdata) { return *static_cast<AtspiService*>(userdata); }

// Object 255 becomes the prefix followed by "/ff". The digits are lower case without leading
// zeros, and atspi_id depends on that exact form. Sixteen digits and the terminator are the
// longest a 64-bit id needs, which fits the buffer.
std::string atspi_path(AccessibleId id) {
    if (id == kAccessibleApplication) return kAtspiRoot;
    char hex[24];
    std::snprintf(hex, sizeof hex, "%" PRIx64, id);
    return std::string(kAtspiPrefix) + "/" + hex;
}

// The reverse of atspi_path. The id may have been written even when the result is false, so it
// must not be used then.
bool atspi_id(const char* path, AccessibleId& id) {
    if (!path) return false;
    if (std::strcmp(path, kAtspiRoot) == 0) {
        id = kAccessibleApplication;
        return true;
    }
    size_t prefix = std::strlen(kAtspiPrefix);
    // The tests run left to right: the characters after the prefix are read only once the prefix
    // has matched, which keeps the reads within the string. A path that ends at the prefix or at
    // its slash names no object.
    if (std::strncmp(path, kAtspiPrefix, prefix) != 0 || path[prefix] != '/' || !path[prefix + 1]) return false;
    const char* hex = path + prefix + 1;
    char* end = nullptr;
    // strtoull sets errno when the number overflows but does not clear it on success, so an old
    // value would otherwise be taken for a failure.
    errno = 0;
    unsigned long long value = std::strtoull(hex, &end, 16);
    // An overflow, trailing characters such as the "g" in "ffg", and the two reserved ids are
    // refused. The program has a path of its own, and kNoAccessible stands for no object.
    if (errno || *end || value == kAccessibleApplication || value == kNoAccessible) return false;
    // strtoull also accepts "FF", "00ff" and "0xff" for 255. Building the path again gives "ff",
    // so the comparison below turns those spellings away.
    id = value;
    // One path for each object: the one atspi_path makes.
    return atspi_path(id) == path;
}

int append_reference(sd_bus_message* m, const AtspiService& service, AccessibleId id) {
    // A reference cannot be left out of a reply with a fixed signature, so no object is written as
    // an empty bus name with the null path.
    if (id == kNoAccessible) return sd_bus_message_append(m, "(so)", "", kAtspiNull);
    return sd_bus_message_append(m, "(so)", service.unique_name().c_str(), atspi_path(id).c_str());
}

bool atspi_object(const char* path, void* userdata, AccessibleId& id, AccessibleNode& node, sd_bus_error* error) {
    AtspiService& service = atspi_service(userdata);
    // On true both id and node are filled and the tree exists. On false the error is set, and the
    // caller is to return without replying; the callers in this program's Value interface return
    // -ENOENT.
    if (service.tree() && atspi_id(path, id) && service.tree()->describe(id, node)) return true;
    sd_bus_error_setf(error, kUnknownObject, "%s is gone", path ? path : "the object");
    return false;
}

bool atspi_object(sd_bus_message* m, void* userdata, AccessibleId& id, AccessibleNode& node, sd_bus_error* error) {
    // The object is the one that the message was sent to, so the path is taken from the message
    // itself.
    return atspi_object(sd_bus_message_get_path(m), userdata, id, node, error);
}

const sd_bus_vtable* atspi_accessible_table() { return kAccessible; }
const sd_bus_vtable* atspi_application_table() { return kApplication; }

// Fills slots with what was registered. The caller owns them: releasing a slot takes its
// registration away, so they must be kept while the objects are to be reachable, and released
// before the service goes.
int add_atspi_objects(sd_bus* bus, AtspiService& service, std::vector<sd_bus_slot*>& slots) {
    struct Table {
        const char* interface;
        const sd_bus_vtable* vtable;
        sd_bus_object_find_t find;
    };
    const Table tables[] = {
        {ATSPI_DBUS_INTERFACE_ACCESSIBLE, atspi_accessible_table(), find<Face::Accessible>},
        {ATSPI_DBUS_INTERFACE_APPLICATION, atspi_application_table(), find<Face::Application>},
        {ATSPI_DBUS_INTERFACE_COMPONENT, atspi_component_table(), find<Face::Component>},
        {ATSPI_DBUS_INTERFACE_ACTION, atspi_action_table(), find<Face::Action>},
        {ATSPI_DBUS_INTERFACE_TEXT, atspi_text_table(), find<Face::Text>},
        {ATSPI_DBUS_INTERFACE_SELECTION, atspi_selection_table(), find<Face::Selection>},
        {ATSPI_DBUS_INTERFACE_VALUE, atspi_value_table(), find<Face::Value>},
    };
    for (const Table& t : tables) {
        sd_bus_slot* slot = nullptr;
        // A fallback table covers the prefix and all the paths below it, so objects need no
        // registration when they appear and none is removed when they go. The find callback is
        // asked for each path instead.
        int r = sd_bus_add_fallback_vtable(bus, &slot, kAtspiPrefix, t.interface, t.vtable, t.find, &service);
        // The slots added before a failure stay in the vector, so the caller still has them to
        // release.
        if (r < 0) return r;
        slots.push_back(slot);
    }
    sd_bus_slot* cache = nullptr;
    // The cache is one object at a fixed path outside the tree, so it is registered as an ordinary
    // object with no find callback.
    int r =
        sd_bus_add_object_vtable(bus, &cache, "/org/a11y/atspi/cache", ATSPI_DBUS_INTERFACE_CACHE, kCache, &service);
    if (cache) slots.push_back(cache);
    // Positive results are folded into 0, so callers see either 0 or a negative error.
    return r < 0 ? r : 0;
}

}  // namespace platform::host::sdl
