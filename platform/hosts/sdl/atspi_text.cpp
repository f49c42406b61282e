#include "platform/hosts/sdl/atspi_text.h"

#include <algorithm>
#include <vector>

namespace platform::host::sdl {

namespace {

// The text as code points, each with the byte offset it starts at.
struct Decoded {
    std::vector<uint32_t> chars;
    std::vector<size_t> bytes;  // one more than chars: the end
};

Decoded decode(const std::string& s) {
    Decoded d;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        if (i + n > s.size()) n = 1;
        uint32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        d.chars.push_back(cp);
        d.bytes.push_back(i);
        i += n;
    }
    d.bytes.push_back(s.size());
    return d;
}

TextRun run_of(const std::string& s, const Decoded& d, int start, int end) {
    int n = static_cast<int>(d.chars.size());
    start = std::clamp(start, 0, n);
    end = std::clamp(end, start, n);
    return {s.substr(d.bytes[static_cast<size_t>(start)],
                     d.bytes[static_cast<size_t>(end)] - d.bytes[static_cast<size_t>(start)]),
            start, end};
}

bool blank(uint32_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool line_break(uint32_t c) { return c == '\n'; }
bool sentence_end(uint32_t c) { return c == '.' || c == '!' || c == '?'; }

// Unit boundaries as character offsets, first 0 and last n. A word starts
// where a word character follows a blank (or the text's start); it ends
// where a blank follows a word character. A line starts after each '\n'.
std::vector<int> boundaries(const Decoded& d, uint32_t boundary) {
    int n = static_cast<int>(d.chars.size());
    std::vector<int> at{0};
    auto c = [&](int i) { return d.chars[static_cast<size_t>(i)]; };
    for (int i = 1; i < n; ++i) {
        bool cut = false;
        switch (boundary) {
            case 1:  // word start
                cut = blank(c(i - 1)) && !blank(c(i));
                break;
            case 2:  // word end
                cut = !blank(c(i - 1)) && blank(c(i));
                break;
            case 3:  // sentence start
                cut = i >= 2 && sentence_end(c(i - 2)) && blank(c(i - 1)) && !blank(c(i));
                break;
            case 4:  // sentence end
                cut = sentence_end(c(i - 1)) && blank(c(i));
                break;
            case 5:  // line start
                cut = line_break(c(i - 1));
                break;
            case 6:  // line end
                cut = line_break(c(i));
                break;
            default:  // a character
                cut = true;
                break;
        }
        if (cut) at.push_back(i);
    }
    if (n > 0) at.push_back(n);
    return at;
}

}  // namespace

int text_length(const std::string& utf8) { return static_cast<int>(decode(utf8).chars.size()); }

std::string text_between(const std::string& utf8, int start, int end) {
    Decoded d = decode(utf8);
    if (end < 0) end = static_cast<int>(d.chars.size());
    return run_of(utf8, d, start, end).text;
}

uint32_t text_character(const std::string& utf8, int offset) {
    Decoded d = decode(utf8);
    return offset >= 0 && offset < static_cast<int>(d.chars.size()) ? d.chars[static_cast<size_t>(offset)] : 0;
}

TextRun text_boundary_run(const std::string& utf8, int offset, uint32_t boundary, int where) {
    Decoded d = decode(utf8);
    std::vector<int> at = boundaries(d, boundary > 6 ? 0 : boundary);
    if (at.size() < 2) return {"", 0, 0};
    // The unit holding offset: the last boundary at or before it.
    size_t unit = 0;
    while (unit + 2 < at.size() && at[unit + 1] <= offset) ++unit;
    long wanted = static_cast<long>(unit) + where;
    if (wanted < 0 || wanted + 1 >= static_cast<long>(at.size())) return {"", offset, offset};
    return run_of(utf8, d, at[static_cast<size_t>(wanted)], at[static_cast<size_t>(wanted) + 1]);
}

TextRun text_granularity_run(const std::string& utf8, int offset, uint32_t granularity) {
    switch (granularity) {
        case 0:
            return text_boundary_run(utf8, offset, 0, 0);
        case 1:
            return text_boundary_run(utf8, offset, 1, 0);
        case 2:
            return text_boundary_run(utf8, offset, 3, 0);
        default:  // a line, or a paragraph: lines are the only paragraphs here
            return text_boundary_run(utf8, offset, 5, 0);
    }
}

}  // namespace platform::host::sdl
