#include "platform/dos/short_names.h"

#include "platform/dos/codepage.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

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

// The characters of the hash part: digits and letters, which every DOS and
// every file system takes.
constexpr std::string_view kHashDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::size_t kHashChars = 5;
constexpr std::size_t kPrefixChars = 8 - 1 - kHashChars;

// FNV-1a over the host name's bytes, so that the name is the same on every
// machine; the attempt is mixed in after them.
uint64_t name_hash(std::string_view host, unsigned attempt) {
    uint64_t h = 0xcbf29ce484222325ull;
    auto mix = [&h](unsigned char c) {
        h ^= c;
        h *= 0x100000001b3ull;
    };
    for (unsigned char c : host) mix(c);
    if (attempt) {
        for (int shift = 0; shift < 32; shift += 8) mix(static_cast<unsigned char>(attempt >> shift));
    }
    // FNV's low bits are weak for short inputs: fold the high half in.
    return h ^ (h >> 29);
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
        return std::all_of(part.begin(), part.end(),
                           [](char c) { return is_dos_name_char(static_cast<unsigned char>(c)); });
    };
    return valid(base) && valid(ext);
}

std::string mangled_name(std::string_view host_name, unsigned attempt) {
    std::string ansi;
    host_name_to_ansi(host_name, ansi);
    return mangled_name(host_name, ansi, attempt);
}

std::string mangled_name(std::string_view host_name, const std::string& ansi, unsigned attempt) {
    std::string base, ext;
    split_for_short_name(ansi, base, ext);
    std::string name = base.substr(0, kPrefixChars);
    name += '~';
    uint64_t h = name_hash(host_name, attempt);
    for (std::size_t i = 0; i < kHashChars; ++i, h /= kHashDigits.size()) name += kHashDigits[h % kHashDigits.size()];
    if (!ext.empty()) {
        name += '.';
        name += ext;
    }
    return name;
}

std::string dos_upper(std::string_view ansi) {
    std::string out(ansi);
    for (char& c : out) c = static_cast<char>(ansi_upper(static_cast<unsigned char>(c)));
    return out;
}

ShortNames::ShortNames(std::vector<std::string> host_names) : host_(std::move(host_names)), short_(host_.size()) {
    assign();
}

// Names are settled in any order, with the outcome of taking them one by one
// in byte order: where two want one name the smaller host name holds it and
// the other tries its next. So no directory needs sorting first.
void ShortNames::assign() {
    // First pass: valid names keep themselves; of a case clash, the first in byte order.
    index_.reserve(host_.size());
    std::vector<bool> own_name(host_.size(), false);
    std::vector<std::string> ansi(host_.size());
    std::vector<std::size_t> pending;
    for (std::size_t i = 0; i < host_.size(); ++i) {
        if (!host_name_to_ansi(host_[i], ansi[i]) || !is_valid_short_name(ansi[i])) {
            pending.push_back(i);
            continue;
        }
        std::size_t loser = i;
        auto [it, fresh] = index_.try_emplace(dos_upper(ansi[i]), i);
        if (!fresh && host_[i] < host_[it->second]) std::swap(it->second, loser);
        if (!fresh) {
            own_name[loser] = false;
            pending.push_back(loser);
        }
        own_name[it->second] = true;
    }
    for (const auto& [name, i] : index_) short_[i] = name;

    // Second pass: mangled names. A valid name is never displaced.
    std::vector<unsigned> attempt(host_.size(), 0);
    while (!pending.empty()) {
        const std::size_t i = pending.back();
        pending.pop_back();
        std::string candidate = mangled_name(host_[i], ansi[i], attempt[i]);
        auto [it, fresh] = index_.try_emplace(candidate, i);
        if (!fresh) {
            const std::size_t holder = it->second;
            if (own_name[holder] || host_[holder] < host_[i]) {
                ++attempt[i];
                pending.push_back(i);
                continue;
            }
            // A larger host name held it: that one moves on to its next name.
            it->second = i;
            ++attempt[holder];
            pending.push_back(holder);
        }
        short_[i] = std::move(candidate);
    }
}

std::size_t ShortNames::find(std::string_view dos_name) const {
    const std::string wanted = dos_upper(dos_name);
    if (auto it = index_.find(wanted); it != index_.end()) return it->second;
    // Long names are looked up seldom (a name typed in full): their index is
    // made at the first such lookup, not at every read.
    if (upper_host_.empty() && !host_.empty()) {
        upper_host_.reserve(host_.size());
        for (std::size_t i = 0; i < host_.size(); ++i) {
            std::string ansi;
            if (!host_name_to_ansi(host_[i], ansi)) continue;
            // Of names alike but for case, the first in byte order, as for short names.
            auto [it, fresh] = upper_host_.try_emplace(dos_upper(ansi), i);
            if (!fresh && host_[i] < host_[it->second]) it->second = i;
        }
    }
    if (auto it = upper_host_.find(wanted); it != upper_host_.end()) return it->second;
    return npos;
}

}  // namespace platform::dos
