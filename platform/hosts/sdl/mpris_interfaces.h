// The method, property and signal tables of the MPRIS root and player
// interfaces, with handlers that read and drive the platform's media session.
// Methods and property writes are queued on the MprisService given as the
// tables' user data and done once the bus has been read.
#pragma once

#include <systemd/sd-bus.h>

namespace platform::host::sdl {

constexpr const char* kMprisPath = "/org/mpris/MediaPlayer2";
constexpr const char* kRootInterface = "org.mpris.MediaPlayer2";
constexpr const char* kPlayerInterface = "org.mpris.MediaPlayer2.Player";
constexpr const char* kMprisName = "org.mpris.MediaPlayer2.sonatine";

const sd_bus_vtable* mpris_root_table();
const sd_bus_vtable* mpris_player_table();

}  // namespace platform::host::sdl
