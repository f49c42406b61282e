// The order in which the platform's sorted lists hold their texts, and in which
// a listing gives a directory's files: the order of a desktop file manager,
// taken on each file's long name rather than on its 8.3 name. So the tracks of
// an album sort as the file manager shows them, whatever their short names
// look like.
//
// Case is ignored; a run of digits compares by its value, so "Track 2" comes
// before "Track 10", and before any other character at the same place; a dot
// comes before everything, so "Song.wav" comes before "Song (live).wav"; every
// other character compares by its code in the ANSI code page, as a file
// manager does in the C locale. Texts that differ in nothing of that (case,
// leading zeros) keep a fixed order between them.
//
// It only makes keys: the list boxes and the listings compare them.
#pragma once

#include <string>
#include <string_view>

namespace platform::dos {

// A key whose byte order (std::string's operator<) is the order above for the
// ANSI text `ansi`.
std::string collation_key(std::string_view ansi);

}  // namespace platform::dos
