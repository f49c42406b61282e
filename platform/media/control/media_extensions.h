// The media-extension table: which device plays a file, chosen by the
// extension of its DOS name, as WIN.INI's [mci extensions] section did. It is
// the one list of playable extensions: the media services open a file's device
// by it, and the program asks it, through GetProfileString, which files it may
// queue. Each long extension that the desktop's MIME types give for a type the
// desktop entry claims is here under the DOS extension that short names make
// of it (".flac" as FLA, ".opus" as OPU, ".midi" as MID, ".mpga" as MPG).
//
// It does not open files or look at their content: the wave device reads every
// format libsndfile knows by its content, whatever the name says.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace platform::media {

// The profile section that the table answers for, as WIN.INI named it.
inline constexpr std::string_view kMciExtensionsSection = "mci extensions";

struct MediaExtension {
    const char* extension;  // a DOS extension, lower case, without the dot
    const char* device;     // the device type that plays it
};

std::span<const MediaExtension> media_extensions();

// The device type for a DOS extension (case ignored, without the dot), or null.
const char* device_of_extension(std::string_view extension);

// GetProfileString over the table: for `section` "mci extensions" (case
// ignored) the device of `key`, or with no key every extension, each ended by
// a zero byte and the list by another. Anything else is `fallback`. The text
// is cut to `size` bytes as WIN.INI's readers cut it (a cut list still ends in
// two zero bytes); returns the bytes copied without the last zero.
int copy_profile_string(const char* section, const char* key, const char* fallback, char* buffer, int size);

}  // namespace platform::media
