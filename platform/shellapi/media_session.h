// The desktop's media controls (its media keys, its media applet, a script on
// the session bus) over the window that the program registered with
// RegisterMediaSession. Every action is the WM_COMMAND or WM_HSCROLL that the
// window's own button, check box or scroll bar sends, so the program's guards,
// message boxes and state changes stay its own; while a modal dialog has the
// window disabled, the desktop can do nothing but bring it up. What it reports
// is read from the window's controls and from the media device the program has
// open, never from the program's variables.
//
// It knows nothing of the bus: hosts/sdl's MPRIS service reads and drives it and
// asks it, each time the loop looks for work, what changed. Loop thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/shellapi.h"

namespace platform::shellapi {

enum class Playback { Stopped, Playing, Paused };

struct TrackReport {
    std::string track_id;  // an object path, new for every file the program opens
    std::string title;     // the file's name
    std::string url;       // file:// and the host path, escaped
    int64_t length_us = 0;
};

// What changed since the last call of MediaSession::changes().
enum Change : unsigned {
    kPlaybackChanged = 1,
    kTrackChanged = 2,
    kAbilitiesChanged = 4,  // the Can* properties
    kLoopChanged = 8,
    kShuffleChanged = 16,
};

class MediaSession {
public:
    void attach(HWND hwnd, const MEDIASESSION& ids);
    // Files given on the command line: opened in the window once it attaches.
    void open_at_start(std::vector<std::string> host_paths);
    // The registered window while it lives, else 0.
    HWND window() const;

    // ---- What the desktop reads ----
    Playback playback() const;
    std::optional<TrackReport> track() const;
    int64_t position_us() const;
    bool can_play() const;
    bool can_pause() const;
    bool can_go_next() const;
    bool can_seek() const;
    bool loop() const;
    bool shuffle() const;

    // ---- What the desktop does ----
    // A request that may start a play (OpenUri, Play) claims that as it
    // arrives: only one may at a time, so a burst of them starts one play at
    // most, and those that come while it is carried out only queue their files.
    // False when another claim is outstanding; the claimer releases it once
    // its request is done.
    bool claim_start();
    void release_start() { start_claimed_ = false; }
    void play(bool may_start = true);
    void pause();
    void play_pause(bool may_start = true);
    void stop();
    void next();
    // Any offset: the sum saturates, and a target before the start is the start.
    void seek_by(int64_t offset_us);
    // Ignored unless track_id names the file open now.
    void set_position(const std::string& track_id, int64_t position_us);
    void set_loop(bool on);
    void set_shuffle(bool on);
    // Whether a host file can be opened at all: one that no DOS path names
    // (outside every drive, or longer than a path) cannot.
    bool can_open(const std::string& host_path) const;
    // Queues host files (a drop with no point). Given to a window whose queue
    // is idle (stopped, or halted on an entry that failed), they play from the
    // first of them; given to one that plays, is paused or waits between files,
    // or while a modal dialog holds the window, or without may_start, they
    // only join the queue.
    void open(const std::vector<std::string>& host_paths, bool may_start = true);
    void raise();
    void quit();
    // A media key pressed while one of the task's windows has the focus; false
    // for any other key.
    bool media_key(WPARAM vk);

    // Change bits since the last call.
    unsigned changes();
    // The position after a seek, once: one the desktop asked for, or a jump of
    // the open file's position that its playing does not explain (the person
    // dragged the scroll bar).
    std::optional<int64_t> take_seeked();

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

MediaSession& media_session();

}  // namespace platform::shellapi
