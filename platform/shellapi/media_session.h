// The desktop's media controls (its media keys, its media applet, a script on
// the session bus) over the window that the program registered with
// RegisterMediaSession. Every action is the WM_COMMAND or WM_HSCROLL that the
// window's own button, check box or scroll bar sends, so the program's guards,
// message boxes and state changes stay its own; while a modal dialog has the
// window disabled, the desktop can do nothing but bring it up. What it reports
// is read from the window's controls and from the media device the program has
// open, never from the program's variables.
//
// It knows nothing of the bus: a host's desktop service reads and drives it
// through the host's interface (host/player.h), and asks it, each time the loop
// looks for work, what changed. Loop thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/player.h"
#include "platform/shellapi.h"

namespace platform::shellapi {

using host::Change;
using host::Playback;
using host::TrackReport;
using enum host::Change;

class MediaSession : public host::Player {
public:
    void attach(HWND hwnd, const MEDIASESSION& ids);
    // Files given on the command line: opened in the window once it attaches.
    void open_at_start(std::vector<std::string> host_paths);
    // The registered window while it lives, else 0.
    HWND window() const;

    // ---- The host's Player (host/player.h): what the desktop reads and does ----
    Playback playback() const override;
    std::optional<TrackReport> track() const override;
    int64_t position_us() const override;
    bool can_play() const override;
    bool can_pause() const override;
    bool can_go_next() const override;
    bool can_seek() const override;
    bool loop() const override;
    bool shuffle() const override;
    bool claim_start() override;
    void release_start() override { start_claimed_ = false; }
    void play(bool may_start = true) override;
    void pause() override;
    void play_pause(bool may_start = true) override;
    void stop() override;
    void next() override;
    void seek_by(int64_t offset_us) override;
    void set_position(const std::string& track_id, int64_t position_us) override;
    void set_loop(bool on) override;
    void set_shuffle(bool on) override;
    bool can_open(const std::string& host_path) const override;
    void open(const std::vector<std::string>& host_paths, bool may_start = true) override;
    void raise() override;
    void quit() override;
    unsigned changes() override;
    std::optional<int64_t> take_seeked() override;

    // A media key pressed while one of the task's windows has the focus; false
    // for any other key.
    bool media_key(WPARAM vk);

private:
    struct Snapshot {
        Playback playback = Playback::Stopped;
        std::string track_id;
        unsigned abilities = 0;
        bool loop = false;
        bool shuffle = false;
        uint32_t position_ms = 0;
        uint64_t taken_ms = 0;  // the host's clock when it was taken
    };

    bool controllable() const;
    bool queue_idle() const;
    void command(WORD id) const;
    void post_command(WORD id) const;
    WORD toggle_id() const;
    void set_check(WORD id, bool on) const;
    void seek_to(int64_t position_us);
    Snapshot snapshot() const;
    bool jumped(const Snapshot& now) const;

    HWND hwnd_ = 0;
    MEDIASESSION ids_{};
    std::vector<std::string> start_files_;
    Snapshot last_;
    std::optional<int64_t> seeked_;
    bool start_claimed_ = false;
};

// The task's media session (shellapi_state.h).
MediaSession& media_session();

}  // namespace platform::shellapi
