// The desktop's accessibility bus: the platform's accessible tree
// (platform/host/accessibility.h) spoken as AT-SPI2 over sd-bus, so that a
// screen reader sees every window, control, list item and menu, hears its
// events and acts on it.
//
// It costs nothing while no assistive technology is there. On the session
// bus it only watches whether the accessibility bus exists and is enabled
// (org.a11y.Bus and its org.a11y.Status), never starting it. Once it is, it
// connects to that bus, serves every object under one fallback path (an
// object is made from its path when it is asked for: a list of thousands of
// items is no more objects than an empty one), embeds its root with the
// registry and learns which events assistive technologies registered for;
// it sends only those, and none while there are none.
//
// Everything runs on the loop's thread: a BusWatch thread per bus only wakes
// the loop, and pump() reads the buses. What would change the program (an
// action, the focus, a selection, a value) is answered at once from the tree
// and carried out after the bus has been read, since it may open a message
// box whose own loop pumps again and carries out the requests after it.
// NO_AT_BRIDGE=1 turns it off; GNOME_ACCESSIBILITY=1 connects whatever the
// bus's status says.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <systemd/sd-bus.h>

#include "platform/host/accessibility.h"

namespace platform::host::sdl {

class BusWatch;

class AtspiService : public Accessibility {
public:
    // `wake` is the host's thread-safe Events::wake.
    explicit AtspiService(std::function<void()> wake);
    ~AtspiService() override;
    AtspiService(const AtspiService&) = delete;
    AtspiService& operator=(const AtspiService&) = delete;

    void attach(AccessibleTree* tree) override { tree_ = tree; }
    bool listening() const override { return bus_ && !registered_.empty(); }
    void notify(const AccessibleEvent& event) override;
    void pump() override;

    // ---- For the objects' handlers (atspi_objects.cpp) ----
    AccessibleTree* tree() const { return tree_; }
    sd_bus* bus() const { return bus_; }
    const std::string& unique_name() const { return unique_name_; }
    // Where the registry embedded the program's root: its parent.
    const std::string& desktop_name() const { return desktop_name_; }
    const std::string& desktop_path() const { return desktop_path_; }
    int& application_id() { return application_id_; }
    int scale() const { return scale_; }
    // Something to do once the bus has been read.
    void later(std::function<void()> request) { requests_.push_back(std::move(request)); }

    // Sets the display's integer scale, by which extents grow on the screen.
    void set_scale(int scale) { scale_ = scale; }

private:
    bool watch_session();
    void check_status();
    void connect_accessibility_bus(const std::string& address);
    void embed();
    void learn_registrations();
    void close_accessibility_bus();
    void read(sd_bus* bus, BusWatch& watch, bool session);
    void run_requests();

    static int on_message(sd_bus_message* m, void* self, sd_bus_error* error);
    static int on_owner_changed(sd_bus_message* m, void* self, sd_bus_error* error);
    static int on_status_changed(sd_bus_message* m, void* self, sd_bus_error* error);
    static int on_status(sd_bus_message* m, void* self, sd_bus_error* error);
    static int on_address(sd_bus_message* m, void* self, sd_bus_error* error);
    static int on_embedded(sd_bus_message* m, void* self, sd_bus_error* error);
    static int on_registered_events(sd_bus_message* m, void* self, sd_bus_error* error);
    static int on_registered(sd_bus_message* m, void* self, sd_bus_error* error);
    static int on_deregistered(sd_bus_message* m, void* self, sd_bus_error* error);

    std::function<void()> wake_;
    AccessibleTree* tree_ = nullptr;
    int scale_ = 1;
    bool forced_ = false;  // GNOME_ACCESSIBILITY=1

    sd_bus* session_ = nullptr;
    std::vector<sd_bus_slot*> session_slots_;
    std::unique_ptr<BusWatch> session_watch_;

    sd_bus* bus_ = nullptr;  // the accessibility bus, while connected
    std::vector<sd_bus_slot*> slots_;
    std::unique_ptr<BusWatch> watch_;
    std::string unique_name_;
    std::string desktop_name_;
    std::string desktop_path_ = "/org/a11y/atspi/null";
    int application_id_ = 0;
    // Bus name and event type of each registration.
    std::vector<std::pair<std::string, std::string>> registered_;

    std::deque<std::function<void()>> requests_;
};

}  // namespace platform::host::sdl
