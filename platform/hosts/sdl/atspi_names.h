// The platform's accessible roles, states and events in AT-SPI's terms: the
// numbers of atspi-constants.h, the names readers show, and the event type
// strings that assistive technologies register for. Pure tables.
#pragma once

#include <cstdint>
#include <string>

#include "platform/host/accessibility.h"

namespace platform::host::sdl {

uint32_t atspi_role(AccessibleRole role);
const char* atspi_role_name(AccessibleRole role);
// The two 32-bit words of GetState.
void atspi_states(uint64_t states, uint32_t& low, uint32_t& high);
// The detail of a state-changed event ("focused", "checked", ...).
const char* atspi_state_name(uint64_t state);

// What an event is on the bus: its interface and member, its detail, and the
// type string ("object:state-changed:focused") that registrations match.
struct AtspiSignal {
    const char* interface = "";
    const char* member = "";
    std::string detail;
    std::string type;
};
AtspiSignal atspi_signal(const AccessibleEvent& event);

// Whether an event of `type` is one that a registration for `registered`
// asks for: every part it names ("class:major:minor") is the event's own,
// case and dashes aside; the parts it leaves out match anything.
bool atspi_event_matches(const std::string& registered, const std::string& type);

}  // namespace platform::host::sdl
