#include "platform/dos/short_names.h"

#include "platform/dos/codepage.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <unordered_map>
#include <unordered_set>

namespace platform::dos {

namespace {

// The ANSI form of a host name, or false when the name is not valid UTF-8 or
// holds a character the code page lacks.
bool host_name_to_ansi(std::string_view host, std::string& ansi) {
    bool lossless = true;
    ansi = utf8_to_ansi(host, '_', &lossless);
    return lossless;
}

// The base and extension that a long name is cut down to: invalid characters
// become '_', spaces and all dots but the last are dropped, and a leading dot
// does not start an extension.
void split_for_short_name(const std::string& ansi, std::string& base, std::string& ext) {
    std::size_t dot = ansi.rfind('.');
    if (dot == 0 || dot == std::string::npos) dot = ansi.size();
    auto clean = [](std::string_view part, std::size_t limit) {
        std::string out;
        for (unsigned char c : part) {
            if (out.size() == limit) break;
            if (c == ' ' || c == '.') continue;
            out += is_dos_name_char(c) ? static_cast<char>(ansi_upper(c)) : '_';
        }
        return out;
    };
    base = clean(std::string_view(ansi).substr(0, dot), 8);
    ext = dot < ansi.size() ? clean(std::string_view(ansi).substr(dot + 1), 3) : std::string();
    if (base.empty()) base.push_back('_');
}

std::string numbered(const std::string& base, const std::string& ext, int n) {
    const std::string number = std::to_string(n);
    std::string name = base.substr(0, std::min<std::size_t>(base.size(), 7 - number.size()));
    name += '~';
    name += number;
    if (!ext.empty()) {
        name += '.';
        name += ext;
    }
    return name;
}

}  // namespace

bool is_dos_name_char(unsigned char c) {
    if (c >= 0x80) return true;
    if (c <= ' ') return false;
    return std::strchr("+,;=[]\"*?/\\:<>|.", c) == nullptr;
}

bool is_valid_short_name(std::string_view name) {
    const std::size_t dot = name.find('.');
    const std::string_view base = name.substr(0, dot);
    const std::string_view ext = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
    if (base.empty() || base.size() > 8 || ext.size() > 3) return false;
    if (dot != std::string_view::npos && ext.empty()) return false;
    auto valid = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return is_dos_name_char(static_cast<unsigned char>(c)); });
    };
    return valid(base) && valid(ext);
}

std::string dos_upper(std::string_view ansi) {
    std::string out(ansi);
    for (char& c : out) c = static_cast<char>(ansi_upper(static_cast<unsigned char>(c)));
    return out;
}

ShortNames::ShortNames(std::vector<std::string> host_names) : host_(std::move(host_names)), short_(host_.size()) {
    assign();
}

void ShortNames::assign() {
    std::vector<std::size_t> order(host_.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) { return host_[a] < host_[b]; });

    // First pass: valid names keep themselves, the first of a case clash wins.
    std::unordered_set<std::string> taken;
    std::vector<std::size_t> pending;
    for (std::size_t i : order) {
        std::string ansi;
        if (host_name_to_ansi(host_[i], ansi) && is_valid_short_name(ansi) && taken.insert(dos_upper(ansi)).second) {
            short_[i] = dos_upper(ansi);
        } else {
            pending.push_back(i);
        }
    }
    // Second pass: numbered names, the lowest free number for each in turn. The
    // next number to try is kept per stem, so that many long names sharing their
    // first letters do not make the search quadratic.
    std::unordered_map<std::string, int> next_number;
    for (std::size_t i : pending) {
        std::string ansi, base, ext;
        host_name_to_ansi(host_[i], ansi);
        split_for_short_name(ansi, base, ext);
        base.resize(std::min<std::size_t>(base.size(), 6));
        int& n = next_number.try_emplace(base + "." + ext, 1).first->second;
        std::string candidate;
        do {
            candidate = numbered(base, ext, n++);
        } while (!taken.insert(candidate).second);
        short_[i] = candidate;
    }
    for (std::size_t i = 0; i < short_.size(); ++i) index_.emplace(short_[i], i);
}

std::size_t ShortNames::find(std::string_view dos_name) const {
    const std::string wanted = dos_upper(dos_name);
    if (auto it = index_.find(wanted); it != index_.end()) return it->second;
    for (std::size_t i = 0; i < host_.size(); ++i) {
        std::string ansi;
        if (host_name_to_ansi(host_[i], ansi) && dos_upper(ansi) == wanted) return i;
    }
    return npos;
}

}  // namespace platform::dos
