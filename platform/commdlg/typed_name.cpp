/*
 * Takes typed paths apart by their characters alone. split_typed trims the text and cuts it into
 * dir and name, and has_dos_path_chars then judges that result. with_default_extension and
 * offsets_of make the same cut through name_start, so all of them agree on where the last name
 * begins.
 */
#include "platform/commdlg/typed_name.h"

#include "platform/dos/short_names.h"

namespace platform::commdlg {

namespace {

// The view still points into the caller's text; split_typed copies it into its own string.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The index after the directory part: after the last backslash, or after a
// drive's colon.
std::size_t name_start(std::string_view path) {
    // "c:song.wav" is cut at 2 and "c:\music\" at 9, which leaves an empty name.
    const std::size_t cut = path.find_last_of("\\:");
    return cut == std::string_view::npos ? 0 : cut + 1;
}

}  // namespace

TypedName split_typed(std::string_view typed) {
    TypedName t;
    t.text = trimmed(typed);
    const std::size_t start = name_start(t.text);
    t.dir = t.text.substr(0, start);
    t.name = t.text.substr(start);
    t.pattern = t.name.find_first_of("*?") != std::string::npos;
    return t;
}

bool has_dos_path_chars(const TypedName& typed) {
    for (std::size_t i = 0; i < typed.text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(typed.text[i]);
        // dir is the front part of text, so its length is where the name starts; "a*\b" fails
        // because its star lies at 1, before 3.
        const bool in_name = i >= typed.dir.size();
        if (dos::is_dos_name_char(c) || c == '\\' || c == '.') continue;
        if (c == ':' && i == 1) continue;
        if ((c == '*' || c == '?') && in_name) continue;
        return false;
    }
    return true;
}

std::string with_default_extension(std::string_view path, const char* extension) {
    std::string out(path);
    const std::string_view name = path.substr(name_start(path));
    // A path ending in a backslash has no name to extend and stays as it is.
    if (extension && *extension && !name.empty() && name != ".." && name.find('.') == std::string_view::npos) {
        out += '.';
        out += extension;
    }
    return out;
}

NameOffsets offsets_of(std::string_view path) {
    NameOffsets o;
    o.name = static_cast<unsigned>(name_start(path));
    // Searching from the name on keeps dots of directories out: "c:\a.b\song.wav" gives name 7 and
    // extension 12.
    const std::size_t dot = path.find('.', o.name);
    o.extension = static_cast<unsigned>(dot == std::string_view::npos ? path.size() : dot + 1);
    return o;
}

}  // namespace platform::commdlg
