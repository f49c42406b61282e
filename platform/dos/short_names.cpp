#include "platform/dos/short_names.h"

#include "platform/kernel/codepage.h"

#include <algorithm>
#include <array>
#include <bit>

namespace platform::dos {

namespace {

// The ANSI form of a host name, in `converted` unless the name is plain ASCII
// and so its own ANSI form; false when the name is not valid UTF-8 or holds a
// character the code page lacks.
bool host_name_to_ansi(std::string_view host, std::string& converted, std::string_view& ansi) {
    if (std::all_of(host.begin(), host.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        ansi = host;
        return true;
    }
    bool lossless = true;
    converted = kernel::utf8_to_ansi(host, '_', &lossless);
    ansi = converted;
    return lossless;
}

// Appends to `name` at most `limit` characters of `part` as a short name has
// them: invalid characters become '_', spaces and dots are dropped.
void append_cleaned(std::string_view part, std::size_t limit, ShortNames::Name& name) {
    std::size_t taken = 0;
    for (unsigned char c : part) {
        if (taken == limit) break;
        if (c == ' ' || c == '.') continue;
        name.text[name.size++] = is_dos_name_char(c) ? static_cast<char>(kernel::ansi_upper(c)) : '_';
        ++taken;
    }
}

// The characters below 0x80 that a DOS name may hold, looked up for every
// character of every name a directory mangles.
constexpr std::array<bool, 0x80> kNameCharacters = [] {
    std::array<bool, 0x80> allowed{};
    for (unsigned c = ' ' + 1; c < allowed.size(); ++c) allowed[c] = true;
    for (char c : std::string_view("+,;=[]\"*?/\\:<>|.")) allowed[static_cast<unsigned char>(c)] = false;
    return allowed;
}();

// The characters of the hash part: digits and letters, which every DOS and
// every file system takes.
constexpr std::string_view kHashDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// A readable name has eight characters before its extension: four of the long
// name, the tilde and three of the hash. Measured on generated albums and on
// one directory of 100,000 names (bench/short_name_collisions.cpp), three hash
// characters make 0.002 % and 0.18 % of the names clash with a sibling; two
// would make 0.07 % and 5 %. The numbered tracks of an album did not clash at
// all: their numbers differ.
constexpr std::size_t kReadableHashChars = 3;
// After this many clashes in a row a name gives one character of its prefix to
// the hash, so that a huge directory of one prefix still finds names enough.
constexpr unsigned kAttemptsPerWidth = 8;
constexpr std::size_t kMostHashChars = 6;
constexpr std::size_t kTwoLetterHashChars = 5;

constexpr uint64_t kFnvBasis = 0xcbf29ce484222325ull;
constexpr uint64_t kFnvPrime = 0x100000001b3ull;

uint64_t fnv1a(std::string_view bytes, uint64_t h = kFnvBasis) {
    for (unsigned char c : bytes) {
        h ^= c;
        h *= kFnvPrime;
    }
    return h;
}

// FNV-1a over the host name's bytes, so that the name is the same on every
// machine; the attempt is mixed in after them.
uint64_t name_hash(std::string_view host, unsigned attempt) {
    uint64_t h = fnv1a(host);
    if (attempt) {
        const unsigned char bytes[] = {static_cast<unsigned char>(attempt), static_cast<unsigned char>(attempt >> 8),
                                       static_cast<unsigned char>(attempt >> 16),
                                       static_cast<unsigned char>(attempt >> 24)};
        h = fnv1a({reinterpret_cast<const char*>(bytes), sizeof bytes}, h);
    }
    // FNV's low bits are weak for short inputs: fold the high half in.
    return h ^ (h >> 29);
}

bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }

// Letters and digits of the code page: what a person reads in a name.
bool is_readable(unsigned char c) {
    if (c < 0x80) return is_digit(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
    if (c >= 0xC0) return c != 0xD7 && c != 0xF7;  // letters, but for the signs of multiplication and division
    return kernel::ansi_lower(c) != kernel::ansi_upper(c);
}

// Appends to `name` at most `limit` of the letters and digits of `part`, in upper case.
void append_readable(std::string_view part, std::size_t limit, ShortNames::Name& name) {
    for (unsigned char c : part) {
        if (limit == 0) return;
        if (!is_readable(c)) continue;
        name.text[name.size++] = static_cast<char>(kernel::ansi_upper(c));
        --limit;
    }
}

// How many letters and digits `part` has, counted up to `most`: a name's
// prefix has room for a few only.
std::size_t readable_count(std::string_view part, std::size_t most) {
    std::size_t count = 0;
    for (auto c = part.begin(); c != part.end() && count < most; ++c)
        count += is_readable(static_cast<unsigned char>(*c));
    return count;
}

// The first `room` characters a person would want of a base name: its first
// number whole (a track number), as many of the letters before it as fit, and
// then the letters after it. A base without letters or digits keeps what DOS
// allows of it.
void append_prefix(std::string_view base, std::size_t room, ShortNames::Name& name) {
    const uint8_t start = name.size;
    const auto first_digit = std::find_if(base.begin(), base.end(), [](char c) { return is_digit(c); });
    const auto digits_end = std::find_if_not(first_digit, base.end(), [](char c) { return is_digit(c); });
    const std::size_t at = first_digit - base.begin();
    const std::string_view before = base.substr(0, at);
    const std::string_view number = base.substr(at, std::min<std::size_t>(digits_end - first_digit, room));
    const std::string_view after = base.substr(digits_end - base.begin());
    const std::size_t from_before = readable_count(before, room - number.size());
    append_readable(before, from_before, name);
    append_readable(number, number.size(), name);
    append_readable(after, room - from_before - number.size(), name);
    if (name.size == start) append_cleaned(base, room, name);
    if (name.size == start) name.text[name.size++] = '_';
}

void append_hash(std::string_view host, unsigned attempt, std::size_t chars, ShortNames::Name& name) {
    uint64_t h = name_hash(host, attempt);
    for (std::size_t i = 0; i < chars; ++i, h /= kHashDigits.size()) {
        name.text[name.size++] = kHashDigits[h % kHashDigits.size()];
    }
}

// The mangled name: the prefix, a tilde, the hash, and at most three letters
// of the extension (after the last dot, unless that dot begins the name).
ShortNames::Name mangle(std::string_view host, std::string_view ansi, unsigned attempt, NameScheme scheme) {
    std::size_t dot = ansi.rfind('.');
    if (dot == 0 || dot == std::string_view::npos) dot = ansi.size();
    const std::string_view base = ansi.substr(0, dot);
    ShortNames::Name name;
    if (scheme == NameScheme::two_letter) {
        append_cleaned(base, 8 - 1 - kTwoLetterHashChars, name);
        if (name.size == 0) name.text[name.size++] = '_';
        name.text[name.size++] = '~';
        append_hash(host, attempt, kTwoLetterHashChars, name);
    } else {
        const std::size_t hash_chars = std::min(kReadableHashChars + attempt / kAttemptsPerWidth, kMostHashChars);
        append_prefix(base, 8 - 1 - hash_chars, name);
        name.text[name.size++] = '~';
        append_hash(host, attempt, hash_chars, name);
    }
    if (dot + 1 < ansi.size()) {
        const uint8_t before = name.size;
        name.text[name.size++] = '.';
        append_cleaned(ansi.substr(dot + 1), 3, name);
        if (name.size == before + 1) name.size = before;  // an extension of nothing DOS can keep
    }
    return name;
}

// A valid 8.3 name as it keeps itself.
ShortNames::Name own_name(std::string_view valid_short_name) {
    const std::string upper = dos_upper(valid_short_name);
    ShortNames::Name name;
    name.size = static_cast<uint8_t>(upper.copy(name.text, sizeof name.text));
    name.own = true;
    return name;
}

}  // namespace

bool is_dos_name_char(unsigned char c) { return c >= 0x80 || kNameCharacters[c]; }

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

std::string mangled_name(std::string_view host_name, unsigned attempt, NameScheme scheme) {
    std::string converted;
    std::string_view ansi;
    host_name_to_ansi(host_name, converted, ansi);
    return std::string(mangle(host_name, ansi, attempt, scheme).view());
}

std::string dos_upper(std::string_view ansi) {
    std::string out(ansi);
    for (char& c : out) c = static_cast<char>(kernel::ansi_upper(static_cast<unsigned char>(c)));
    return out;
}

ShortNames::ShortNames(std::vector<std::string_view> host_names, NameScheme scheme)
    : scheme_(scheme),
      host_(std::move(host_names)),
      short_(host_.size()),
      slots_(std::bit_ceil(std::max<std::size_t>(2 * host_.size(), 8)), 0) {
    assign();
}

std::size_t ShortNames::probe(std::string_view short_name) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = fnv1a(short_name) & mask;
    while (slots_[at] != 0 && short_[slots_[at] - 1].view() != short_name) at = (at + 1) & mask;
    return at;
}

// Names are settled in any order, with the outcome of taking them one by one
// in byte order: where two want one name the smaller host name holds it and
// the other tries its next. So no directory needs sorting first.
void ShortNames::assign() {
    // First pass: valid names keep themselves; of a case clash, the first in byte order.
    std::vector<uint32_t> pending;
    std::string converted;
    for (uint32_t i = 0; i < host_.size(); ++i) {
        std::string_view ansi;
        if (!host_name_to_ansi(host_[i], converted, ansi) || !is_valid_short_name(ansi)) {
            pending.push_back(i);
            continue;
        }
        const Name own = own_name(ansi);
        uint32_t& slot = slots_[probe(own.view())];
        if (slot == 0) {
            slot = i + 1;
            short_[i] = own;
            continue;
        }
        const uint32_t holder = slot - 1;
        if (host_[i] < host_[holder]) {
            short_[i] = own;
            slot = i + 1;
            short_[holder].own = false;
            pending.push_back(holder);
        } else {
            pending.push_back(i);
        }
    }

    // Second pass: mangled names. A valid name is never displaced.
    std::vector<uint32_t> attempt(pending.empty() ? 0 : host_.size(), 0);
    while (!pending.empty()) {
        const uint32_t i = pending.back();
        pending.pop_back();
        std::string_view ansi;
        host_name_to_ansi(host_[i], converted, ansi);
        const Name candidate = mangle(host_[i], ansi, attempt[i], scheme_);
        uint32_t& slot = slots_[probe(candidate.view())];
        if (slot != 0) {
            const uint32_t holder = slot - 1;
            if (short_[holder].own || host_[holder] < host_[i]) {
                ++attempt[i];
                pending.push_back(i);
                continue;
            }
            // A larger host name held it: that one moves on to its next name.
            ++attempt[holder];
            pending.push_back(holder);
        }
        slot = i + 1;
        short_[i] = candidate;
    }
}

std::size_t ShortNames::find_short(std::string_view dos_name) const {
    const std::string wanted = dos_upper(dos_name);
    if (wanted.size() > sizeof(Name::text)) return npos;
    const uint32_t slot = slots_[probe(wanted)];
    return slot ? slot - 1 : npos;
}

std::size_t ShortNames::find(std::string_view dos_name) const {
    if (const std::size_t i = find_short(dos_name); i != npos) return i;
    const std::string wanted = dos_upper(dos_name);
    // Long names are looked up seldom (a name typed in full): their index is
    // made at the first such lookup, not at every read.
    if (upper_host_.empty() && !host_.empty()) {
        upper_host_.reserve(host_.size());
        std::string converted;
        for (std::size_t i = 0; i < host_.size(); ++i) {
            std::string_view ansi;
            if (!host_name_to_ansi(host_[i], converted, ansi)) continue;
            // Of names alike but for case, the first in byte order, as for short names.
            auto [it, fresh] = upper_host_.try_emplace(dos_upper(ansi), i);
            if (!fresh && host_[i] < host_[it->second]) it->second = i;
        }
    }
    if (auto it = upper_host_.find(wanted); it != upper_host_.end()) return it->second;
    return npos;
}

}  // namespace platform::dos
