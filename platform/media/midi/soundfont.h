// Finding the General MIDI soundfont: the file SONATINE_SOUNDFONT names, else
// the first of the usual Debian soundfonts that exists.
#pragma once

#include <optional>
#include <string>

#include "platform/media.h"

namespace platform::media {

// The soundfont to play with. A named file that is missing or is not a
// soundfont gives way to an installed one, and stderr says which file and why.
std::optional<std::string> find_soundfont();

// Why the named soundfont cannot be used (MCIERR_SEQ_SOUNDFONT_MISSING or
// MCIERR_SEQ_SOUNDFONT_DAMAGED), or 0 when none is named or it is sound.
MCIERROR named_soundfont_problem();

// The error for a soundfont that failed to load: the named one's damage, or
// no soundfont at all.
MCIERROR soundfont_load_error(const std::string& path);

}  // namespace platform::media
