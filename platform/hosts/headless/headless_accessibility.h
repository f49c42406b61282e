// The accessibility service in memory, for tests: the headless twin of the sdl
// host's AT-SPI service. It holds the tree the platform attached and keeps
// every event the platform sent while an assistive technology "listens"
// (listen(true); by default none does, as on most desktops). A test reads the
// tree as a screen reader would and asks for what a screen reader asks for:
// an action, the focus, a selection, a value. As from the bus, a request is
// carried out when the loop next looks for work (pump), not at once: it wakes
// the loop, and its answer is kept in order of the requests.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/accessibility.h"

namespace platform::host::headless {

class HeadlessAccessibility : public Accessibility {
public:
    // `wake` wakes the loop, as the bus does when a request comes.
    explicit HeadlessAccessibility(std::function<void()> wake) : wake_(std::move(wake)) {}

    void attach(AccessibleTree* tree) override { tree_ = tree; }
    bool listening() const override { return listening_; }
    void notify(const AccessibleEvent& event) override { events_.push_back(event); }
    void pump() override;

    void listen(bool on) { listening_ = on; }
    bool attached() const { return tree_ != nullptr; }
    const std::vector<AccessibleEvent>& events() const { return events_; }
    void clear_events() { events_.clear(); }

    // ---- Reading the tree (an empty node for an id that names nothing) ----
    bool exists(AccessibleId id) const;
    AccessibleNode node(AccessibleId id) const;
    std::vector<AccessibleId> children(AccessibleId id) const;
    // The first object, depth first from `under`, with the role and name;
    // kNoAccessible when none.
    AccessibleId find(AccessibleRole role, std::string_view name, AccessibleId under = kAccessibleApplication) const;
    AccessibleId at_point(AccessibleId under, int x, int y) const;

    // ---- Requests, carried out at the next pump ----
    void request_action(AccessibleId id, int action = 0);
    void request_focus(AccessibleId id);
    void request_select(AccessibleId id, int child);
    void request_value(AccessibleId id, double value);
    // What the requests carried out so far answered, in order.
    const std::vector<bool>& answers() const { return answers_; }

private:
    void request(std::function<bool(AccessibleTree&)> what) {
        requests_.push_back(std::move(what));
        wake_();
    }

    std::function<void()> wake_;
    AccessibleTree* tree_ = nullptr;
    bool listening_ = false;
    std::vector<AccessibleEvent> events_;
    std::deque<std::function<bool(AccessibleTree&)>> requests_;
    std::vector<bool> answers_;
};

}  // namespace platform::host::headless
