// Finding the General MIDI soundfont: the file SONATINE_SOUNDFONT names, else
// the first of the usual Debian soundfonts that is one. A soundfont is opened
// as every media file is (whole_file.h), so a FIFO or a device at the name is
// refused at once instead of holding the loader up.
#pragma once

#include <optional>
#include <string>

#include "platform/kernel/readable_file.h"
#include "platform/media.h"

namespace platform::media {

// The soundfont to play with. A named file that is missing, is not a file or
// is not a soundfont gives way to an installed one, and stderr says which file
// and why.
std::optional<std::string> find_soundfont();

// Why the named soundfont cannot be used (MCIERR_SEQ_SOUNDFONT_MISSING, or
// MCIERR_SEQ_SOUNDFONT_DAMAGED for one that is no file, cannot be read or is
// not a soundfont), or 0 when none is named or it is sound.
MCIERROR named_soundfont_problem();

// The error for a soundfont that failed to load: the named one's damage, or
// no soundfont at all.
MCIERROR soundfont_load_error(const std::string& path);

// The soundfont at `path` opened for the synthesizer's loader, and the name by
// which the loader reads that very file (its descriptor under /proc, so that
// nothing put at the path meanwhile is read instead); empty when it cannot be.
std::string open_soundfont(const std::string& path, kernel::ReadableFile& file);

}  // namespace platform::media
