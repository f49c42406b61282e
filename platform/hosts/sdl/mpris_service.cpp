/*
 * Connects to the session bus, publishes the two MPRIS tables, and works the traffic off in
 * on_wake. One pass reads the bus, which makes the handlers queue closures in actions_, then runs
 * that queue, then emits what the player reports as changed. A null bus_ is the mark of being
 * switched off, whether connecting failed or the connection was lost later.
 */
#include "platform/hosts/sdl/mpris_service.h"

#include <systemd/sd-bus.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/hosts/sdl/bus_watch.h"
#include "platform/hosts/sdl/mpris_interfaces.h"

namespace platform::host::sdl {

namespace {

// The properties that each kind of change touches, for PropertiesChanged.
void emit(sd_bus* bus, const char* interface, const char* first, const char* second = nullptr,
          const char* third = nullptr, const char* fourth = nullptr) {
    sd_bus_emit_properties_changed(bus, kMprisPath, interface, first, second, third, fourth, nullptr);
}

}  // namespace

MprisService::MprisService(Player& player, std::function<void()> wake) : player_(player) {
    if (!connect()) {
        // connect may fail with the bus open and a table registered, so the remains are released
        // here and on_wake then finds no bus.
        close_bus();
        return;
    }
    watch_ = std::make_unique<BusWatch>(sd_bus_get_fd(bus_), std::move(wake));
}

MprisService::~MprisService() {
    // The watch goes first, because it was given the bus's file descriptor, which close_bus
    // closes.
    watch_.reset();
    close_bus();
}

bool MprisService::connect() {
    int r = sd_bus_open_user(&bus_);
    if (r < 0) {
        std::fprintf(stderr, "sonatine: no session bus (%s); the desktop's media controls are off\n",
                     std::strerror(-r));
        return false;
    }
    sd_bus_slot* root = nullptr;
    sd_bus_slot* player = nullptr;
    r = sd_bus_add_object_vtable(bus_, &root, kMprisPath, kRootInterface, mpris_root_table(), this);
    if (r >= 0) r = sd_bus_add_object_vtable(bus_, &player, kMprisPath, kPlayerInterface, mpris_player_table(), this);
    // Stored before `r` is examined, so close_bus also releases a slot when the other registration
    // failed; unref accepts null. The tables are added before the name is requested, so whoever
    // finds the name finds the objects behind it.
    slots_ = {root, player};
    // The first instance has the player's name; the others one of their own.
    if (r >= 0 && sd_bus_request_name(bus_, kMprisName, 0) < 0) {
        // With flags 0 a request for a name in use fails at once instead of queueing. Process 4711
        // then asks for org.mpris.MediaPlayer2.sonatine.instance4711.
        const std::string own = std::string(kMprisName) + ".instance" + std::to_string(getpid());
        r = sd_bus_request_name(bus_, own.c_str(), 0);
    }
    if (r < 0)
        std::fprintf(stderr,
                     "sonatine: the session bus refused the player (%s); the desktop's media controls are off\n",
                     std::strerror(-r));
    return r >= 0;
}

void MprisService::close_bus() {
    for (sd_bus_slot* slot : slots_) sd_bus_slot_unref(slot);
    slots_.clear();
    if (bus_) sd_bus_flush_close_unref(bus_);
    bus_ = nullptr;
}

void MprisService::on_wake() {
    if (!bus_) return;
    if (watch_->take_readable()) read_bus();
    // A message box that an action opens runs a loop that comes back here: its
    // actions wait for the outer one to finish.
    if (!running_actions_) run_actions();
    // Tested again because read_bus, here or in a loop nested in an action, may have closed the
    // bus.
    if (bus_) signal_changes();
}

void MprisService::read_bus() {
    int r;
    // Each call handles at most one message, so it is repeated until nothing is left; the watch is
    // rearmed after that, not before.
    while ((r = sd_bus_process(bus_, nullptr)) > 0) {}
    if (r < 0) {
        // The bus went away: the controls are off, and nothing watches any more.
        std::fprintf(stderr, "sonatine: lost the session bus (%s)\n", std::strerror(-r));
        watch_.reset();
        close_bus();
        return;
    }
    sd_bus_flush(bus_);
    watch_->rearm();
}

void MprisService::run_actions() {
    running_actions_ = true;
    while (!actions_.empty()) {
        // Moved out and erased before it runs: a nested on_wake can append to actions_ and
        // reallocate it, which would invalidate a reference to the running closure.
        std::function<void()> action = std::move(actions_.front());
        actions_.erase(actions_.begin());
        action();
    }
    running_actions_ = false;
}

void MprisService::signal_changes() {
    const unsigned changed = player_.changes();
    if (changed & kPlaybackChanged) emit(bus_, kPlayerInterface, "PlaybackStatus");
    if (changed & kTrackChanged) emit(bus_, kPlayerInterface, "Metadata");
    if (changed & kAbilitiesChanged) emit(bus_, kPlayerInterface, "CanPlay", "CanPause", "CanGoNext", "CanSeek");
    if (changed & kLoopChanged) emit(bus_, kPlayerInterface, "LoopStatus");
    if (changed & kShuffleChanged) emit(bus_, kPlayerInterface, "Shuffle");
    const std::optional<int64_t> position = player_.take_seeked();
    if (position)
        sd_bus_emit_signal(bus_, kMprisPath, kPlayerInterface, "Seeked", "x", static_cast<int64_t>(*position));
    // Emitting may just queue the messages, so they are flushed here, once for all of them.
    if (changed || position) sd_bus_flush(bus_);
}

}  // namespace platform::host::sdl
