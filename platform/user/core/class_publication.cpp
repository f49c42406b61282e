#include "platform/user/core/class_publication.h"

#include <charconv>
#include <cstdio>

namespace platform::user {

namespace {

// One line per item, fields separated by single spaces; texts in hex so that no
// byte of a name can break the layout.
constexpr std::string_view kHeader = "sonatine-classes 1";

uint64_t checksum(std::string_view text) {
    uint64_t h = 0xcbf29ce484222325ull;  // FNV-1a
    for (unsigned char c : text) h = (h ^ c) * 0x100000001b3ull;
    return h;
}

std::string hex_text(const std::string& s) {
    if (s.empty()) return "-";
    static const char kDigits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : s) {
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out;
}

std::vector<std::string_view> split(std::string_view s, char separator) {
    std::vector<std::string_view> parts;
    for (size_t at = 0;;) {
        const size_t end = s.find(separator, at);
        parts.push_back(s.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        if (end == std::string_view::npos) return parts;
        at = end + 1;
    }
}

// A whole field as a number no greater than max (and no less than min); no
// signs, spaces or leading '+'.
template <typename T>
bool number(std::string_view field, T& out, T max, T min = 0, int base = 10) {
    if (field.empty() || field[0] == '+') return false;
    T value{};
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value, base);
    if (error != std::errc() || end != field.data() + field.size() || value > max || value < min) return false;
    out = value;
    return true;
}

bool text_field(std::string_view field, std::string& out, bool allow_empty) {
    out.clear();
    if (field == "-") return allow_empty;
    if (field.empty() || field.size() % 2 || field.size() / 2 > kMaxPublishedName) return false;
    for (size_t i = 0; i < field.size(); i += 2) {
        unsigned byte = 0;
        if (!number(field.substr(i, 2), byte, 255u, 0u, 16)) return false;
        if (byte == 0) return false;
        out += static_cast<char>(byte);
    }
    return true;
}

bool build_id_field(std::string_view field, std::string& out) {
    out.clear();
    if (field == "-") return true;
    if (field.size() % 2 || field.size() > 128) return false;
    for (char c : field)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    out = field;
    return true;
}

bool executable_line(std::string_view line, kernel::ExecutableIdentity& id) {
    const auto f = split(line, ' ');
    constexpr uint64_t kMax = UINT64_MAX;
    return f.size() == 6 && f[0] == "executable" && number(f[1], id.device, kMax) && number(f[2], id.inode, kMax) &&
           number(f[3], id.size, kMax) && number(f[4], id.mtime_ns, INT64_MAX, INT64_MIN) &&
           build_id_field(f[5], id.build_id);
}

bool class_line(std::string_view line, PublishedClass& c) {
    const auto f = split(line, ' ');
    if (f.size() != 10 || f[0] != "class") return false;
    constexpr int kMaxExtra = 1024;
    return text_field(f[1], c.name, false) && number(f[2], c.style, UINT(0xFFFF)) &&
           number(f[3], c.class_extra, kMaxExtra) && number(f[4], c.window_extra, kMaxExtra) &&
           number(f[5], c.cursor, HCURSOR(0xFFFF)) && number(f[6], c.background, HBRUSH(0xFFFF)) &&
           number(f[7], c.proc_offset, INT64_MAX, INT64_MIN) && text_field(f[8], c.icon, true) &&
           text_field(f[9], c.menu_name, true);
}

}  // namespace

std::string encode_publication(const ClassPublication& p) {
    const kernel::ExecutableIdentity& e = p.executable;
    std::string text = std::string(kHeader) + "\n";
    text += "executable " + std::to_string(e.device) + " " + std::to_string(e.inode) + " " + std::to_string(e.size) +
            " " + std::to_string(e.mtime_ns) + " " + (e.build_id.empty() ? "-" : e.build_id) + "\n";
    for (const PublishedClass& c : p.classes)
        text += "class " + hex_text(c.name) + " " + std::to_string(c.style) + " " + std::to_string(c.class_extra) +
                " " + std::to_string(c.window_extra) + " " + std::to_string(c.cursor) + " " +
                std::to_string(c.background) + " " + std::to_string(c.proc_offset) + " " + hex_text(c.icon) + " " +
                hex_text(c.menu_name) + "\n";
    char end[64];
    std::snprintf(end, sizeof end, "end %zu %016llx\n", p.classes.size(),
                  static_cast<unsigned long long>(checksum(text)));
    return text + end;
}

std::optional<ClassPublication> decode_publication(std::string_view text) {
    if (text.size() > kMaxPublicationSize || text.empty() || text.back() != '\n') return std::nullopt;
    auto lines = split(text.substr(0, text.size() - 1), '\n');
    if (lines.size() < 3 || lines[0] != kHeader) return std::nullopt;

    const auto end = split(lines.back(), ' ');
    const size_t body = text.size() - lines.back().size() - 1;
    size_t count = 0;
    uint64_t sum = 0;
    if (end.size() != 3 || end[0] != "end" || end[2].size() != 16 || !number(end[1], count, lines.size()) ||
        !number(end[2], sum, UINT64_MAX, uint64_t(0), 16) || sum != checksum(text.substr(0, body)) ||
        count != lines.size() - 3)
        return std::nullopt;

    ClassPublication p;
    if (!executable_line(lines[1], p.executable)) return std::nullopt;
    for (size_t i = 2; i + 1 < lines.size(); ++i) {
        PublishedClass c;
        if (!class_line(lines[i], c)) return std::nullopt;
        p.classes.push_back(std::move(c));
    }
    return p;
}

}  // namespace platform::user
