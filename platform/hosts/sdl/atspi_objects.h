// The program's accessible objects on the accessibility bus: every object is
// found from its path under one fallback prefix (/org/a11y/atspi/accessible,
// the program itself at .../root), and answers the AT-SPI interfaces that fit
// it, from the tables of the at-spi2-core XML files: Accessible and, for the
// root, Application; Component for what is on the screen; Action, Text,
// Selection and Value where the platform's node offers them. Reading is
// answered from the tree at once; what changes the program is answered from
// the tree as it is and carried out later (AtspiService::later).
#pragma once

#include <cerrno>

#include <string>
#include <vector>

#include <systemd/sd-bus.h>

#include "platform/host/accessibility.h"

namespace platform::host::sdl {

class AtspiService;

inline constexpr const char* kAtspiPrefix = "/org/a11y/atspi/accessible";
inline constexpr const char* kAtspiRoot = "/org/a11y/atspi/accessible/root";
inline constexpr const char* kAtspiNull = "/org/a11y/atspi/null";

std::string atspi_path(AccessibleId id);
// False for a path that names no object of the program.
bool atspi_id(const char* path, AccessibleId& id);
// Appends an object reference "(so)": the program's bus name and the path;
// the null object for kNoAccessible.
int append_reference(sd_bus_message* m, const AtspiService& service, AccessibleId id);

// Serves every object's interfaces; the slots go with the bus.
int add_atspi_objects(sd_bus* bus, AtspiService& service, std::vector<sd_bus_slot*>& slots);

// The tables of each interface, and the test of which objects have it.
const sd_bus_vtable* atspi_accessible_table();
const sd_bus_vtable* atspi_application_table();
const sd_bus_vtable* atspi_component_table();
const sd_bus_vtable* atspi_action_table();
const sd_bus_vtable* atspi_text_table();
const sd_bus_vtable* atspi_selection_table();
const sd_bus_vtable* atspi_value_table();

// The object a method or property of the tables above is about, with its node
// as it is now; false (with an error set) when the object has gone.
bool atspi_object(sd_bus_message* m, void* userdata, AccessibleId& id, AccessibleNode& node, sd_bus_error* error);
bool atspi_object(const char* path, void* userdata, AccessibleId& id, AccessibleNode& node, sd_bus_error* error);
AtspiService& atspi_service(void* userdata);

// What a method or a property getter of the tables does once its object is
// found: given the call (or the reply to fill), the service and the object.
using ObjectHandler = int (*)(sd_bus_message*, AtspiService&, const AccessibleId&, const AccessibleNode&,
                              sd_bus_error*);

// A method of an object, as sd-bus calls it: a call on an object that has gone
// is an error reply, and Handler never sees it.
template <ObjectHandler Handler>
int on_object(sd_bus_message* m, void* userdata, sd_bus_error* error) {
    AccessibleId id;
    AccessibleNode node;
    if (!atspi_object(m, userdata, id, node, error)) return -ENOENT;
    return Handler(m, atspi_service(userdata), id, node, error);
}

// A property getter of an object, likewise.
template <ObjectHandler Getter>
int object_property(sd_bus*, const char* path, const char*, const char*, sd_bus_message* reply, void* userdata,
                    sd_bus_error* error) {
    AccessibleId id;
    AccessibleNode node;
    if (!atspi_object(path, userdata, id, node, error)) return -ENOENT;
    return Getter(reply, atspi_service(userdata), id, node, error);
}

}  // namespace platform::host::sdl
