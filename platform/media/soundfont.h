// Finding the General MIDI soundfont: the file SONATINE_SOUNDFONT names, else
// the first of the usual Debian soundfonts that exists.
#pragma once

#include <optional>
#include <string>

namespace platform::media {

std::optional<std::string> find_soundfont();

}  // namespace platform::media
