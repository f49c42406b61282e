// The desktop's media controls over the session bus: the MPRIS interfaces
// (org.mpris.MediaPlayer2 and its Player) at /org/mpris/MediaPlayer2, under the
// name org.mpris.MediaPlayer2.sonatine, or .sonatine.instance<pid> when another
// instance has that name.
//
// Everything it does runs on the loop's thread, in on_wake, which runs each time
// the loop looks for work: it reads the bus when BusWatch said it has something,
// answers the calls from the program's player (host/player.h),
// and then carries out the actions they asked for, outside of the bus's
// callbacks, since an action may open a message box whose loop reads the bus
// again. Then it signals what changed. Without a session bus it says so on
// one line and does nothing.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/host/player.h"

struct sd_bus;
struct sd_bus_slot;

namespace platform::host::sdl {

class BusWatch;

class MprisService {
public:
    // `wake` is the host's thread-safe Events::wake.
    MprisService(Player& player, std::function<void()> wake);
    ~MprisService();
    MprisService(const MprisService&) = delete;
    MprisService& operator=(const MprisService&) = delete;

    // Bus callbacks: an action for after the bus has been read.
    void later(std::function<void()> action) { actions_.push_back(std::move(action)); }
    Player& player() { return player_; }

    // On the loop's thread, each time the loop looks for work.
    void on_wake();

private:
    bool connect();
    void read_bus();
    void run_actions();
    void signal_changes();
    void close_bus();

    Player& player_;
    sd_bus* bus_ = nullptr;
    std::vector<sd_bus_slot*> slots_;
    std::unique_ptr<BusWatch> watch_;
    std::vector<std::function<void()>> actions_;
    bool running_actions_ = false;
};

}  // namespace platform::host::sdl
