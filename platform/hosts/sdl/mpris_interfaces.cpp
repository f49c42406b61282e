/*
 * Answers MPRIS calls by binding each method and property name in two sd-bus tables to a handler.
 * Property reads take their value from the Player at once, or return a constant. Methods and
 * property writes read their arguments, put a closure on the MprisService with later(), and report
 * success before that closure has run. What must be refused to the caller is therefore checked in
 * the handler itself, since a closure has no reply left to put an error in. The closures hold
 * copies of the message's strings, because the message may be gone by the time they run.
 */
#include "platform/hosts/sdl/mpris_interfaces.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "platform/hosts/sdl/mpris_service.h"
#include "platform/host/file_uri.h"

namespace platform::host::sdl {

namespace {

// What the program plays, as the desktop entry lists it.
constexpr const char* kMimeTypes[] = {
    "audio/x-wav", "audio/wav",          "audio/vnd.wave",   "audio/midi", "audio/x-midi", "audio/flac", "audio/x-flac",
    "audio/ogg",   "audio/x-vorbis+ogg", "audio/x-opus+ogg", "audio/opus", "audio/mpeg",   nullptr};

// The cast holds because MprisService::connect registers both tables with `this` as user data, and
// the table entries have offset 0, which leaves that pointer unshifted for the property handlers.
MprisService& service(void* userdata) { return *static_cast<MprisService*>(userdata); }

Player& player_of(void* userdata) { return service(userdata).player(); }

// ---- Properties ----

int boolean(sd_bus_message* reply, bool value) { return sd_bus_message_append(reply, "b", value ? 1 : 0); }

int get_true(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*, sd_bus_error*) {
    return boolean(reply, true);
}

int get_false(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*, sd_bus_error*) {
    return boolean(reply, false);
}

int get_one(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*, sd_bus_error*) {
    return sd_bus_message_append(reply, "d", 1.0);
}

// Serves two properties, told apart by name: Identity is the name shown to the user, DesktopEntry
// the base name of the desktop file, hence the lower case.
int get_identity(sd_bus*, const char*, const char*, const char* property, sd_bus_message* reply, void*, sd_bus_error*) {
    return sd_bus_message_append(reply, "s", std::strcmp(property, "Identity") == 0 ? "Sonatine" : "sonatine");
}

int get_schemes(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*, sd_bus_error*) {
    return sd_bus_message_append(reply, "as", 1, "file");
}

// sd-bus finds the end of this list by its closing nullptr, so that entry must stay last.
int get_mime_types(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*, sd_bus_error*) {
    return sd_bus_message_append_strv(reply, const_cast<char**>(kMimeTypes));
}

int get_status(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void* userdata, sd_bus_error*) {
    switch (player_of(userdata).playback()) {
        case Playback::Playing:
            return sd_bus_message_append(reply, "s", "Playing");
        case Playback::Paused:
            return sd_bus_message_append(reply, "s", "Paused");
        default:
            return sd_bus_message_append(reply, "s", "Stopped");
    }
}

int get_loop(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void* userdata, sd_bus_error*) {
    return sd_bus_message_append(reply, "s", player_of(userdata).loop() ? "Playlist" : "None");
}

int get_shuffle(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void* userdata, sd_bus_error*) {
    return boolean(reply, player_of(userdata).shuffle());
}

// The table gives Position no change flag, as it moves all the time during play: clients read it
// when they need it, and the Seeked signal tells them of jumps.
int get_position(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void* userdata, sd_bus_error*) {
    return sd_bus_message_append(reply, "x", static_cast<int64_t>(player_of(userdata).position_us()));
}

// One handler for four properties. CanSeek is the case left at the end, so a new property bound to
// this handler needs a test of its own, or it would report can_seek().
int get_ability(sd_bus*, const char*, const char*, const char* property, sd_bus_message* reply, void* userdata,
                sd_bus_error*) {
    const Player& player = player_of(userdata);
    if (std::strcmp(property, "CanPlay") == 0) return boolean(reply, player.can_play());
    if (std::strcmp(property, "CanPause") == 0) return boolean(reply, player.can_pause());
    if (std::strcmp(property, "CanGoNext") == 0) return boolean(reply, player.can_go_next());
    return boolean(reply, player.can_seek());
}

// Writes one key and its variant. sd_bus_message_append takes its values as C varargs, so `value`
// must have exactly the type that `type` names: "x" needs an int64_t, "s" and "o" a const char*. A
// narrower integer would be read wrongly, which is why the length is cast by the caller.
int append_entry(sd_bus_message* reply, const char* key, const char* type, auto value) {
    int r = sd_bus_message_open_container(reply, 'e', "sv");
    if (r >= 0) r = sd_bus_message_append(reply, "s", key);
    if (r >= 0) r = sd_bus_message_append(reply, "v", type, value);
    if (r >= 0) r = sd_bus_message_close_container(reply);
    return r;
}

int get_metadata(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void* userdata, sd_bus_error*) {
    int r = sd_bus_message_open_container(reply, 'a', "{sv}");
    // Without a track the array is opened and closed with nothing in it, so the client gets an
    // empty dictionary and not an error. `track` is a copy that outlives the appends, which keeps
    // the c_str() pointers valid.
    const std::optional<TrackReport> track = player_of(userdata).track();
    if (r >= 0 && track) {
        r = append_entry(reply, "mpris:trackid", "o", track->track_id.c_str());
        if (r >= 0) r = append_entry(reply, "xesam:title", "s", track->title.c_str());
        if (r >= 0) r = append_entry(reply, "xesam:url", "s", track->url.c_str());
        if (r >= 0) r = append_entry(reply, "mpris:length", "x", static_cast<int64_t>(track->length_us));
    }
    return r < 0 ? r : sd_bus_message_close_container(reply);
}

// ---- Property writes ----

// Continuous Play repeats the whole queue; there is no repeating of one file,
// so "Track" asks for the nearest thing, and the property then reads
// "Playlist", which is what is on.
int set_loop(sd_bus*, const char*, const char*, const char*, sd_bus_message* value, void* userdata,
             sd_bus_error* error) {
    const char* mode = nullptr;
    int r = sd_bus_message_read(value, "s", &mode);
    if (r < 0) return r;
    // `mode` points into the message, so the closure takes this bool and not the string. "Track"
    // and "Playlist" both give off == false and switch the loop on.
    const bool off = std::strcmp(mode, "None") == 0;
    if (!off && std::strcmp(mode, "Track") != 0 && std::strcmp(mode, "Playlist") != 0)
        return sd_bus_error_set(error, SD_BUS_ERROR_INVALID_ARGS, "LoopStatus is None, Track or Playlist");
    // No reply is sent here: for a property write sd-bus answers by itself when the handler
    // returns 0 or more, unlike the methods below, which reply themselves.
    service(userdata).later([&player = player_of(userdata), off] { player.set_loop(!off); });
    return 0;
}

int set_shuffle(sd_bus*, const char*, const char*, const char*, sd_bus_message* value, void* userdata, sd_bus_error*) {
    int on = 0;
    int r = sd_bus_message_read(value, "b", &on);
    if (r < 0) return r;
    service(userdata).later([&player = player_of(userdata), on] { player.set_shuffle(on != 0); });
    return 0;
}

// ---- Methods ----

// A method with no arguments: the session's action, after the bus is read.
template <void (Player::*Action)()>
int act(sd_bus_message* call, void* userdata, sd_bus_error*) {
    // The action is a template argument, so each table entry gets a plain function that sd-bus can
    // call. The reply goes out whether or not the action later has an effect.
    service(userdata).later([&player = player_of(userdata)] { (player.*Action)(); });
    return sd_bus_reply_method_return(call, "");
}

// Accepts the call and does nothing, in keeping with CanGoPrevious, which is constantly false.
int previous(sd_bus_message* call, void*, sd_bus_error*) { return sd_bus_reply_method_return(call, ""); }

// Play and PlayPause may start a play: each claims that as it arrives (see
// Player::claim_start), so a burst of them starts one at most.
template <void (Player::*Action)(bool)>
int start(sd_bus_message* call, void* userdata, sd_bus_error*) {
    Player& player = player_of(userdata);
    // Claimed while the bus is being read, not when the closure runs, so a second call in the same
    // burst already finds the claim taken. If Play arrives twice, the first closure runs with true
    // and releases the claim; the second, refused it, runs with false and must not release what it
    // does not hold.
    const bool may_start = player.claim_start();
    service(userdata).later([&player, may_start] {
        (player.*Action)(may_start);
        if (may_start) player.release_start();
    });
    return sd_bus_reply_method_return(call, "");
}

// The offset is signed and in microseconds, as MPRIS defines it: -5000000 goes back five seconds.
int seek(sd_bus_message* call, void* userdata, sd_bus_error*) {
    int64_t offset = 0;
    int r = sd_bus_message_read(call, "x", &offset);
    if (r < 0) return r;
    service(userdata).later([&player = player_of(userdata), offset] { player.seek_by(offset); });
    return sd_bus_reply_method_return(call, "");
}

int set_position(sd_bus_message* call, void* userdata, sd_bus_error*) {
    const char* track = nullptr;
    int64_t position = 0;
    int r = sd_bus_message_read(call, "ox", &track, &position);
    if (r < 0) return r;
    // The track id is copied into a string because `track` points into the message. It travels
    // with the position, so the player can tell which track the client meant; nothing is compared
    // here.
    service(userdata).later(
        [&player = player_of(userdata), id = std::string(track), position] { player.set_position(id, position); });
    return sd_bus_reply_method_return(call, "");
}

int open_uri(sd_bus_message* call, void* userdata, sd_bus_error* error) {
    const char* uri = nullptr;
    int r = sd_bus_message_read(call, "s", &uri);
    if (r < 0) return r;
    // Both checks come before the reply, so a caller such as a second start with files learns of a
    // refusal. A success means that the file was accepted, not that it is open yet.
    std::optional<std::string> path = host::host_path_of_uri(uri);
    if (!path) return sd_bus_error_set(error, SD_BUS_ERROR_INVALID_ARGS, "Only file:// URIs of absolute paths open");
    Player& player = player_of(userdata);
    if (!player.can_open(*path))
        return sd_bus_error_set(error, SD_BUS_ERROR_INVALID_ARGS,
                                "The file is outside every drive, or its path is longer than 79 characters");
    // Claimed after the checks: an early return past this point would leave the claim with no
    // closure to release it.
    const bool may_start = player.claim_start();
    service(userdata).later([&player, file = *path, may_start] {
        player.open({file}, may_start);
        if (may_start) player.release_start();
    });
    return sd_bus_reply_method_return(call, "");
}

// kChanges declares that PropertiesChanged will be sent, but sends nothing itself:
// MprisService::signal_changes does, and sd-bus rejects that for a property without the flag.
// kConst promises a value that stays the same while the service lives.
constexpr uint64_t kChanges = SD_BUS_VTABLE_PROPERTY_EMITS_CHANGE;
constexpr uint64_t kConst = SD_BUS_VTABLE_PROPERTY_CONST;
// Without this flag sd-bus checks the caller's privileges before a method call or a property
// write; reads need no such flag.
constexpr uint64_t kAnyone = SD_BUS_VTABLE_UNPRIVILEGED;

const sd_bus_vtable kRoot[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("Raise", "", "", (act<&Player::raise>), kAnyone),
    SD_BUS_METHOD("Quit", "", "", (act<&Player::quit>), kAnyone),
    SD_BUS_PROPERTY("CanQuit", "b", get_true, 0, kConst),
    SD_BUS_PROPERTY("CanRaise", "b", get_true, 0, kConst),
    SD_BUS_PROPERTY("HasTrackList", "b", get_false, 0, kConst),
    SD_BUS_PROPERTY("Identity", "s", get_identity, 0, kConst),
    SD_BUS_PROPERTY("DesktopEntry", "s", get_identity, 0, kConst),
    SD_BUS_PROPERTY("SupportedUriSchemes", "as", get_schemes, 0, kConst),
    SD_BUS_PROPERTY("SupportedMimeTypes", "as", get_mime_types, 0, kConst),
    SD_BUS_VTABLE_END,
};

// The signature strings must agree with what the handlers read and append: "ox" for SetPosition
// matches its object path and int64_t. A property that can change needs kChanges here and its bit
// in signal_changes.
const sd_bus_vtable kPlayer[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("Next", "", "", (act<&Player::next>), kAnyone),
    SD_BUS_METHOD("Previous", "", "", previous, kAnyone),
    SD_BUS_METHOD("Pause", "", "", (act<&Player::pause>), kAnyone),
    SD_BUS_METHOD("PlayPause", "", "", (start<&Player::play_pause>), kAnyone),
    SD_BUS_METHOD("Stop", "", "", (act<&Player::stop>), kAnyone),
    SD_BUS_METHOD("Play", "", "", (start<&Player::play>), kAnyone),
    SD_BUS_METHOD("Seek", "x", "", seek, kAnyone),
    SD_BUS_METHOD("SetPosition", "ox", "", set_position, kAnyone),
    SD_BUS_METHOD("OpenUri", "s", "", open_uri, kAnyone),
    SD_BUS_SIGNAL("Seeked", "x", 0),
    SD_BUS_PROPERTY("PlaybackStatus", "s", get_status, 0, kChanges),
    SD_BUS_WRITABLE_PROPERTY("LoopStatus", "s", get_loop, set_loop, 0, kChanges | kAnyone),
    SD_BUS_PROPERTY("Rate", "d", get_one, 0, kConst),
    SD_BUS_WRITABLE_PROPERTY("Shuffle", "b", get_shuffle, set_shuffle, 0, kChanges | kAnyone),
    SD_BUS_PROPERTY("Metadata", "a{sv}", get_metadata, 0, kChanges),
    SD_BUS_PROPERTY("Volume", "d", get_one, 0, kConst),
    SD_BUS_PROPERTY("Position", "x", get_position, 0, 0),
    SD_BUS_PROPERTY("MinimumRate", "d", get_one, 0, kConst),
    SD_BUS_PROPERTY("MaximumRate", "d", get_one, 0, kConst),
    SD_BUS_PROPERTY("CanGoNext", "b", get_ability, 0, kChanges),
    SD_BUS_PROPERTY("CanGoPrevious", "b", get_false, 0, kConst),
    SD_BUS_PROPERTY("CanPlay", "b", get_ability, 0, kChanges),
    SD_BUS_PROPERTY("CanPause", "b", get_ability, 0, kChanges),
    SD_BUS_PROPERTY("CanSeek", "b", get_ability, 0, kChanges),
    SD_BUS_PROPERTY("CanControl", "b", get_true, 0, kConst),
    SD_BUS_VTABLE_END,
};

}  // namespace

// sd-bus keeps the pointer it is given, so the tables are static constants that outlast each
// registration.
const sd_bus_vtable* mpris_root_table() { return kRoot; }
const sd_bus_vtable* mpris_player_table() { return kPlayer; }

}  // namespace platform::host::sdl
