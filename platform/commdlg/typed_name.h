// Reading what the user typed into a file dialog's File Name field, before the
// disk is asked: the directory part and the last name, whether the last name is
// a wildcard pattern, whether every character is one DOS allows, the default
// extension and the offsets of a confirmed path's name and extension.
//
// It does not look at the disk; FileNameCheck decides what an existing name is.
#pragma once

#include <string>
#include <string_view>

namespace platform::commdlg {

struct TypedName {
    std::string text;  // as typed, spaces around it removed
    std::string dir;   // "c:", "..\", "c:\music\" or empty
    std::string name;  // the last name, or a pattern
    bool pattern = false;
};

TypedName split_typed(std::string_view typed);

// Whether the text could be a DOS path: only characters DOS allows in names,
// backslashes, dots, a drive colon in second place and, in the last name only,
// the wildcards * and ?.
bool has_dos_path_chars(const TypedName& typed);

// `path` with ".ext" appended when its last name has no dot and an extension
// is given.
std::string with_default_extension(std::string_view path, const char* extension);

struct NameOffsets {
    unsigned name = 0;       // where the name after the directory starts
    unsigned extension = 0;  // the extension's first character; the end when none
};
NameOffsets offsets_of(std::string_view path);

}  // namespace platform::commdlg
