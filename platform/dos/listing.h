// Directory listings in the form the list boxes and DlgDirList show: file
// names (8.3, lower case) matching a DOS wildcard pattern, directories as
// "[name]" (with "[..]" below a drive's root) and drives as "[-c-]".
//
// It does not touch windows: LB_DIR and DlgDirList put these entries into
// list boxes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::dos {

// One entry of a listing: its text as a list box shows it, and the key it
// sorts by (platform/dos/collation.h), made from the long name of the file or
// directory it names, so that a sorted list box holds files in the order of
// their long names.
struct ListedEntry {
    std::string text;
    std::string key;
};

// The entries that LB_DIR lists for `pattern` with the DDL_* `attributes`.
// The pattern may carry a drive and directory ("c:\music\*.wav"); without one
// the current directory is listed. Several patterns separated by ", " or ';'
// ("*.wav, *.mid") list the union; a pattern without a directory is taken in
// the directory of the one before it. The entries come in the order of their
// keys, as a sorted list box holds them (so "[..]" first). An unknown drive or
// missing directory lists no files or directories (drives are still listed
// when asked for).
std::vector<ListedEntry> list_entries(std::string_view pattern, unsigned attributes);

// Whether an 8.3 name matches a DOS wildcard pattern ("*.wav", "a?c.*"), case
// ignored. A name without an extension matches "*.*".
bool matches_pattern(std::string_view name, std::string_view pattern);

}  // namespace platform::dos
