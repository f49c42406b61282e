// The program's player as the desktop's media controls reach it: the player
// that a window registered, as the platform exposes it (the shell API's media
// session implements it). A host's desktop service, such as the sdl host's MPRIS
// service, reads and drives it; every call comes from the loop's thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::host {

enum class Playback { Stopped, Playing, Paused };

struct TrackReport {
    std::string track_id;  // an object path, new for every file the program opens
    std::string title;     // the file's name
    std::string url;       // file:// and the host path, escaped
    int64_t length_us = 0;
};

// What changed since the last call of Player::changes().
enum Change : unsigned {
    kPlaybackChanged = 1,
    kTrackChanged = 2,
    kAbilitiesChanged = 4,  // the Can* properties
    kLoopChanged = 8,
    kShuffleChanged = 16,
};

class Player {
public:
    virtual ~Player() = default;

    // ---- What the desktop reads ----
    virtual Playback playback() const = 0;
    virtual std::optional<TrackReport> track() const = 0;
    virtual int64_t position_us() const = 0;
    virtual bool can_play() const = 0;
    virtual bool can_pause() const = 0;
    virtual bool can_go_next() const = 0;
    virtual bool can_seek() const = 0;
    virtual bool loop() const = 0;
    virtual bool shuffle() const = 0;

    // ---- What the desktop does ----
    // A request that may start a play (OpenUri, Play, PlayPause) claims that as
    // it arrives: only one may at a time, so a burst of them starts one play at
    // most, and those that come while it is carried out only queue their files.
    // False when another claim is outstanding; the claimer releases it once its
    // request is done.
    virtual bool claim_start() = 0;
    virtual void release_start() = 0;
    virtual void play(bool may_start) = 0;
    virtual void pause() = 0;
    virtual void play_pause(bool may_start) = 0;
    virtual void stop() = 0;
    virtual void next() = 0;
    // Any offset: the sum saturates, and a target before the start is the start.
    virtual void seek_by(int64_t offset_us) = 0;
    // Ignored unless track_id names the file open now.
    virtual void set_position(const std::string& track_id, int64_t position_us) = 0;
    virtual void set_loop(bool on) = 0;
    virtual void set_shuffle(bool on) = 0;
    // Whether a host file can be opened at all: one that no DOS path names
    // (outside every drive, or longer than a path) cannot.
    virtual bool can_open(const std::string& host_path) const = 0;
    // Queues host files (a drop with no point). Given to a window whose queue
    // is idle (stopped, or halted on an entry that failed), they play from the
    // first of them; given to one that plays, is paused or waits between files,
    // or while a modal dialog holds the window, or without may_start, they
    // only join the queue.
    virtual void open(const std::vector<std::string>& host_paths, bool may_start) = 0;
    virtual void raise() = 0;
    virtual void quit() = 0;

    // Change bits since the last call.
    virtual unsigned changes() = 0;
    // The position after a seek, once: one the desktop asked for, or a jump of
    // the open file's position that its playing does not explain (the person
    // dragged the scroll bar).
    virtual std::optional<int64_t> take_seeked() = 0;
};

}  // namespace platform::host
