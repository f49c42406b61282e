/*
 * Connects the program to the desktop's accessibility bus in a chain of asynchronous steps, and
 * sends accessibility events over it. The session bus is asked for the status, then for an
 * address; the connection made from that address subscribes to the registry and embeds the root
 * once it has its name. Each step starts in the sd-bus callback of the one before, and these
 * callbacks run as pump() has read() process a bus. Losing or leaving the connection goes through
 * close_accessibility_bus(), which resets the state so that the chain can start anew. notify()
 * filters by the registrations the chain collected.
 */
#include "platform/hosts/sdl/atspi_service.h"

#include <atspi/atspi-constants.h>
#include <systemd/sd-bus.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/hosts/sdl/atspi_names.h"
#include "platform/hosts/sdl/atspi_objects.h"
#include "platform/hosts/sdl/atspi_text.h"
#include "platform/hosts/sdl/bus_watch.h"

namespace platform::host::sdl {

namespace {

constexpr const char* kA11yBusName = "org.a11y.Bus";
constexpr const char* kA11yBusPath = "/org/a11y/bus";

// The callbacks are static members, registered with the service itself as their userdata.
AtspiService& self_of(void* p) { return *static_cast<AtspiService*>(p); }

// Only the exact text "1" counts: an unset variable, an empty one or "true" is a no.
bool is_one(const char* setting) { return setting && std::strcmp(setting, "1") == 0; }

// A call on the session bus that never starts the accessibility bus: a
// desktop without one pays nothing for it.
int call_without_starting(sd_bus* bus, const char* interface, const char* member, sd_bus_message_handler_t reply,
                          void* self, const char* argument) {
    sd_bus_message* m = nullptr;
    int r = sd_bus_message_new_method_call(bus, &m, kA11yBusName, kA11yBusPath, interface, member);
    // Must be set before the call is sent. Without an owner for the name, the reply is then an
    // error, which on_status and on_address take as nothing to do.
    if (r >= 0) r = sd_bus_message_set_auto_start(m, 0);
    if (r >= 0 && argument) r = sd_bus_message_append(m, "s", argument);
    // With no slot asked for, sd-bus keeps the pending reply itself until it comes or the bus
    // closes; a timeout of 0 means sd-bus's default.
    if (r >= 0) r = sd_bus_call_async(bus, nullptr, m, reply, self, 0);
    // Releases only this reference, the pending call having its own. A null message, left by a
    // failed creation, is accepted too.
    sd_bus_message_unref(m);
    return r;
}

}  // namespace

// When switched off, or without a usable session bus, session_ stays null: listening() remains
// false and pump() only runs queued requests.
AtspiService::AtspiService(std::function<void()> wake) : wake_(std::move(wake)) {
    if (is_one(std::getenv("NO_AT_BRIDGE"))) return;
    forced_ = is_one(std::getenv("GNOME_ACCESSIBILITY"));
    if (!watch_session()) {
        // The media controls already say when there is no session bus.
        for (sd_bus_slot* slot : session_slots_) sd_bus_slot_unref(slot);
        // Emptied as well as released, or the destructor would release the same slots again.
        session_slots_.clear();
        if (session_) sd_bus_flush_close_unref(session_);
        session_ = nullptr;
    }
}

// Each watch goes before the bus whose descriptor it was given, and the slots before their bus.
AtspiService::~AtspiService() {
    close_accessibility_bus();
    session_watch_.reset();
    for (sd_bus_slot* slot : session_slots_) sd_bus_slot_unref(slot);
    if (session_) sd_bus_flush_close_unref(session_);
}

// ---- The session bus: is there an accessibility bus, and is it on? ----

bool AtspiService::watch_session() {
    if (sd_bus_open_user(&session_) < 0) return false;
    sd_bus_slot* owner = nullptr;
    sd_bus_slot* status = nullptr;
    int r = sd_bus_add_match_async(session_, &owner,
                                   "type='signal',sender='org.freedesktop.DBus',interface='org.freedesktop.DBus',"
                                   "member='NameOwnerChanged',arg0='org.a11y.Bus'",
                                   on_owner_changed, nullptr, this);
    if (r >= 0)
        r = sd_bus_add_match_async(session_, &status,
                                   "type='signal',sender='org.a11y.Bus',path='/org/a11y/bus',"
                                   "interface='org.freedesktop.DBus.Properties',member='PropertiesChanged'",
                                   on_status_changed, nullptr, this);
    // Stored before the result is looked at, so that the constructor releases the first slot even
    // if the second match failed. A slot still null is harmless to release.
    session_slots_ = {owner, status};
    if (r < 0) return false;
    // Asked only after both matches were requested on this connection, so a change while the
    // question is under way still arrives as a signal.
    check_status();
    session_watch_ = std::make_unique<BusWatch>(sd_bus_get_fd(session_), wake_);
    return true;
}

void AtspiService::check_status() {
    call_without_starting(session_, "org.freedesktop.DBus.Properties", "GetAll", on_status, this, "org.a11y.Status");
}

// The bus daemon reports an empty new owner when a name is given up, which closes the connection
// here. A new owner only leads to a status query, as the bus may exist without being enabled.
int AtspiService::on_owner_changed(sd_bus_message* m, void* p, sd_bus_error*) {
    AtspiService& self = self_of(p);
    const char *name = nullptr, *before = nullptr, *after = nullptr;
    if (sd_bus_message_read(m, "sss", &name, &before, &after) < 0) return 0;
    if (after && *after)
        self.check_status();
    else
        self.close_accessibility_bus();
    return 0;
}

// The signal's contents are ignored and the whole status is asked for again, so on_status is the
// one place that decides.
int AtspiService::on_status_changed(sd_bus_message*, void* p, sd_bus_error*) {
    self_of(p).check_status();
    return 0;
}

// Connects or disconnects to fit the status. A reply that cannot be parsed changes nothing, so an
// existing connection stays.
int AtspiService::on_status(sd_bus_message* m, void* p, sd_bus_error*) {
    AtspiService& self = self_of(p);
    // No accessibility bus runs: nothing to do until one appears.
    if (sd_bus_message_is_method_error(m, nullptr)) return 0;
    bool enabled = false;
    if (sd_bus_message_enter_container(m, 'a', "{sv}") < 0) return 0;
    // Each entry's value has to be consumed, wanted or not, before the entry can be left and the
    // next one entered; hence the skip for other keys and for values that are not booleans.
    while (sd_bus_message_enter_container(m, 'e', "sv") > 0) {
        const char* key = nullptr;
        // sd-bus stores a D-Bus boolean in an int, so a bool here would be overrun.
        int on = 0;
        if (sd_bus_message_read(m, "s", &key) < 0) return 0;
        if ((std::strcmp(key, "IsEnabled") == 0 || std::strcmp(key, "ScreenReaderEnabled") == 0) &&
            sd_bus_message_read(m, "v", "b", &on) >= 0) {
            // Either property is enough: IsEnabled false with ScreenReaderEnabled true gives
            // enabled true, whichever comes first.
            enabled = enabled || on;
        } else if (sd_bus_message_skip(m, "v") < 0) {
            return 0;
        }
        sd_bus_message_exit_container(m);
    }
    if ((enabled || self.forced_) && !self.bus_)
        call_without_starting(self.session_, "org.a11y.Bus", "GetAddress", on_address, p, nullptr);
    else if (!enabled && !self.forced_)
        self.close_accessibility_bus();
    return 0;
}

int AtspiService::on_address(sd_bus_message* m, void* p, sd_bus_error*) {
    const char* address = nullptr;
    if (sd_bus_message_is_method_error(m, nullptr) || sd_bus_message_read(m, "s", &address) < 0) return 0;
    // Several status replies may each have asked for the address before the first answer came;
    // only the first one connects.
    if (!self_of(p).bus_) self_of(p).connect_accessibility_bus(address);
    return 0;
}

// ---- The accessibility bus ----

void AtspiService::connect_accessibility_bus(const std::string& address) {
    int r = sd_bus_new(&bus_);
    if (r >= 0) r = sd_bus_set_address(bus_, address.c_str());
    // Makes sd-bus say Hello to the daemon, which assigns the unique name that embed() needs. Like
    // the connected signal, it has to be set before the start.
    if (r >= 0) r = sd_bus_set_bus_client(bus_, 1);
    // Told when the bus has given the connection its name, without waiting for it.
    if (r >= 0) r = sd_bus_set_connected_signal(bus_, 1);
    if (r >= 0) r = sd_bus_start(bus_);
    // The objects are in place before embed() announces the root, so the registry can query it at
    // once.
    if (r >= 0) r = add_atspi_objects(bus_, *this, slots_);
    sd_bus_slot* connected = nullptr;
    if (r >= 0) r = sd_bus_add_filter(bus_, &connected, on_message, this);
    // Handed to slots_ before the error check, so that closing releases it as well.
    if (connected) slots_.push_back(connected);
    if (r < 0) {
        std::fprintf(stderr, "sonatine: cannot reach the accessibility bus (%s); screen readers cannot see it\n",
                     std::strerror(-r));
        close_accessibility_bus();
        return;
    }
    watch_ = std::make_unique<BusWatch>(sd_bus_get_fd(bus_), wake_);
}

// A filter sees each incoming message first; returning 0 passes it on to the object handlers.
int AtspiService::on_message(sd_bus_message* m, void* p, sd_bus_error*) {
    if (sd_bus_message_is_signal(m, "org.freedesktop.DBus.Local", "Connected")) self_of(p).embed();
    return 0;
}

void AtspiService::embed() {
    const char* unique = nullptr;
    if (!bus_ || sd_bus_get_unique_name(bus_, &unique) < 0) return;
    unique_name_ = unique;
    sd_bus_slot* registered = nullptr;
    sd_bus_slot* deregistered = nullptr;
    // Both subscriptions precede GetRegisteredEvents, so a registration made in between is not
    // missed.
    sd_bus_match_signal_async(bus_, &registered, ATSPI_DBUS_NAME_REGISTRY, ATSPI_DBUS_PATH_REGISTRY,
                              ATSPI_DBUS_INTERFACE_REGISTRY, "EventListenerRegistered", on_registered, nullptr, this);
    sd_bus_match_signal_async(bus_, &deregistered, ATSPI_DBUS_NAME_REGISTRY, ATSPI_DBUS_PATH_REGISTRY,
                              ATSPI_DBUS_INTERFACE_REGISTRY, "EventListenerDeregistered", on_deregistered, nullptr,
                              this);
    for (sd_bus_slot* slot : {registered, deregistered})
        if (slot) slots_.push_back(slot);
    sd_bus_call_method_async(bus_, nullptr, ATSPI_DBUS_NAME_REGISTRY, ATSPI_DBUS_PATH_REGISTRY,
                             ATSPI_DBUS_INTERFACE_REGISTRY, "GetRegisteredEvents", on_registered_events, this, "");
    // Offers the root as a pair of bus name and path; the reply names the parent in the same form.
    sd_bus_call_method_async(bus_, nullptr, ATSPI_DBUS_NAME_REGISTRY, kAtspiRoot, ATSPI_DBUS_INTERFACE_SOCKET, "Embed",
                             on_embedded, this, "(so)", unique, kAtspiRoot);
}

int AtspiService::on_embedded(sd_bus_message* m, void* p, sd_bus_error*) {
    AtspiService& self = self_of(p);
    const char *name = nullptr, *path = nullptr;
    if (sd_bus_message_is_method_error(m, nullptr) || sd_bus_message_read(m, "(so)", &name, &path) < 0) {
        // Null when the reply was no error but could not be read as a reference, hence the
        // fallback text. The connection is kept either way, with the parent left at the null
        // object.
        const sd_bus_error* e = sd_bus_message_get_error(m);
        std::fprintf(stderr, "sonatine: the accessibility registry did not take it in (%s)\n",
                     e && e->message ? e->message : "no answer");
        return 0;
    }
    self.desktop_name_ = name;
    self.desktop_path_ = path;
    return 0;
}

int AtspiService::on_registered_events(sd_bus_message* m, void* p, sd_bus_error*) {
    AtspiService& self = self_of(p);
    if (sd_bus_message_is_method_error(m, nullptr) || sd_bus_message_enter_container(m, 'a', "(ss)") < 0) return 0;
    // These point into the message, so registered_ keeps its own copies.
    const char *bus = nullptr, *event = nullptr;
    while (sd_bus_message_read(m, "(ss)", &bus, &event) > 0) self.registered_.emplace_back(bus, event);
    return 0;
}

int AtspiService::on_registered(sd_bus_message* m, void* p, sd_bus_error*) {
    const char *bus = nullptr, *event = nullptr;
    if (sd_bus_message_read(m, "ss", &bus, &event) >= 0) self_of(p).registered_.emplace_back(bus, event);
    return 0;
}

int AtspiService::on_deregistered(sd_bus_message* m, void* p, sd_bus_error*) {
    AtspiService& self = self_of(p);
    const char *bus = nullptr, *event = nullptr;
    if (sd_bus_message_read(m, "ss", &bus, &event) < 0) return 0;
    auto it = std::find(self.registered_.begin(), self.registered_.end(),
                        std::make_pair(std::string(bus), std::string(event)));
    // Takes out one entry per signal; a pair that is not in the list is ignored.
    if (it != self.registered_.end()) self.registered_.erase(it);
    return 0;
}

// May be called with nothing open. The watch goes first, as it was given the bus's descriptor.
// Clearing registered_ makes listening() false; requests already queued stay and still run.
void AtspiService::close_accessibility_bus() {
    watch_.reset();
    for (sd_bus_slot* slot : slots_) sd_bus_slot_unref(slot);
    slots_.clear();
    if (bus_) sd_bus_flush_close_unref(bus_);
    bus_ = nullptr;
    registered_.clear();
    unique_name_.clear();
    desktop_name_.clear();
    desktop_path_ = kAtspiNull;
}

// ---- Events ----

void AtspiService::notify(const AccessibleEvent& event) {
    if (!listening()) return;
    AtspiSignal signal = atspi_signal(event);
    if (std::none_of(registered_.begin(), registered_.end(),
                     [&](const auto& r) { return atspi_event_matches(r.second, signal.type); }))
        return;
    using T = AccessibleEventType;
    // Their meaning depends on the event. Inserting "né" at index 3 gives 3 and 2: text_length
    // counts characters, not the three bytes.
    int detail1 = 0, detail2 = 0;
    switch (event.type) {
        case T::StateChanged:
            detail1 = event.on ? 1 : 0;
            break;
        case T::ChildAdded:
        case T::ChildRemoved:
        case T::CaretMoved:
            detail1 = event.index;
            break;
        case T::TextInserted:
        case T::TextRemoved:
            detail1 = event.index;
            detail2 = text_length(event.text);
            break;
        default:
            break;
    }
    // The body is built in a fixed order: detail, two integers, one variant, a property
    // dictionary. A failure at any step drops the event silently.
    sd_bus_message* m = nullptr;
    int r = sd_bus_message_new_signal(bus_, &m, atspi_path(event.id).c_str(), signal.interface, signal.member);
    if (r >= 0) r = sd_bus_message_append(m, "sii", signal.detail.c_str(), detail1, detail2);
    // What the event carries: the child, the text or the new value.
    if (r >= 0) {
        switch (event.type) {
            case T::ChildAdded:
            case T::ChildRemoved:
            case T::ActiveDescendant:
                // Opened by hand because append_reference writes the pair itself.
                r = sd_bus_message_open_container(m, 'v', "(so)");
                if (r >= 0) r = append_reference(m, *this, event.child);
                if (r >= 0) r = sd_bus_message_close_container(m);
                break;
            case T::NameChanged:
            case T::TextInserted:
            case T::TextRemoved:
            case T::WindowCreated:
            case T::WindowDestroyed:
            case T::WindowActivated:
            case T::WindowDeactivated:
                r = sd_bus_message_append(m, "v", "s", event.text.c_str());
                break;
            case T::ValueChanged: {
                AccessibleNode node;
                // The value is read from the tree now, not taken from the event; 0.0 stands in
                // when there is no tree or the node is gone.
                double value = tree_ && tree_->describe(event.id, node) ? node.value.current : 0.0;
                r = sd_bus_message_append(m, "v", "d", value);
                break;
            }
            default:
                // The variant cannot be left out, so events with nothing to carry send the integer
                // 0.
                r = sd_bus_message_append(m, "v", "i", 0);
                break;
        }
    }
    // An array count of 0: the dictionary is present but empty.
    if (r >= 0) r = sd_bus_message_append(m, "a{sv}", 0);
    if (r >= 0) sd_bus_send(bus_, m, nullptr);
    sd_bus_message_unref(m);
}

// ---- The loop ----

void AtspiService::read(sd_bus* bus, BusWatch& watch, bool session) {
    int r;
    // sd_bus_process handles about one message a call and returns 0 when nothing is left, so this
    // drains the bus.
    while ((r = sd_bus_process(bus, nullptr)) > 0) {}
    if (r < 0) {
        // The bus went away: the accessibility bus may come back; the session bus does not.
        if (session) {
            // Without the session bus nothing would report a status change, so the accessibility
            // bus is given up too.
            close_accessibility_bus();
            session_watch_.reset();
            for (sd_bus_slot* slot : session_slots_) sd_bus_slot_unref(slot);
            session_slots_.clear();
            sd_bus_flush_close_unref(session_);
            session_ = nullptr;
        } else {
            // Nothing reconnects from here; that takes another owner or status signal on the
            // session bus.
            close_accessibility_bus();
        }
        // The watch passed in has been destroyed by now and must not be rearmed.
        return;
    }
    sd_bus_flush(bus);
    watch.rearm();
}

void AtspiService::run_requests() {
    // A request may open a message box whose loop pumps again and runs the
    // ones after it; each leaves the queue before it runs.
    while (!requests_.empty()) {
        std::function<void()> request = std::move(requests_.front());
        requests_.pop_front();
        request();
    }
}

void AtspiService::pump() {
    if (session_ && session_watch_ && session_watch_->take_readable()) read(session_, *session_watch_, true);
    // Tested after the session bus was read, since its callbacks may have closed or replaced this
    // connection.
    if (bus_ && watch_ && watch_->take_readable()) read(bus_, *watch_, false);
    run_requests();
    // What the requests and the events since the last look sent.
    if (bus_) sd_bus_flush(bus_);
}

}  // namespace platform::host::sdl
