// The sdl host's Events: SDL's event queue, translated. Waiting blocks (on X11
// in one poll of the connection, x11_wait.h; elsewhere in SDL) until the desktop
// sends something or the deadline comes, and never polls, so an idle program
// costs no processor time. wake() may be called from any thread.
// A drop from the file manager comes as one event with all of its files.
#pragma once

#include <SDL2/SDL.h>

#include <atomic>
#include <string>
#include <vector>

#include "platform/host/host.h"
#include "platform/hosts/sdl/event_translator.h"
#include "platform/hosts/sdl/x11_wait.h"

namespace platform::host::sdl {

class SdlEvents : public Events {
public:
    // Needs SDL's video subsystem running; `scale` as the display's.
    explicit SdlEvents(int scale);

    bool poll(Event& out) override;
    bool wait(Event& out, uint64_t deadline_ms) override;
    void wake() override;

private:
    bool take(const SDL_Event& event, Event& out);
    bool take_drop(const SDL_DropEvent& drop, Event& out);
    static int wait_for(SDL_Event& event, uint64_t deadline_ms);
    bool wait_on_x11(Event& out, uint64_t deadline_ms);
    void pump(bool always);
    bool take_queued(Event& out);

    Uint32 wake_type_;
    EventTranslator translator_;
    int scale_;
    std::vector<std::string> dropped_;  // the files of the drop under way
    X11Wait x11_;
    Uint64 pumped_at_ = 0;  // the millisecond of the last look at the display
    // Set while a wake event is queued, so that many wakes queue one event.
    std::atomic<bool> wake_queued_{false};
};

}  // namespace platform::host::sdl
