#include "platform/dos/listing.h"

#include "platform/dos/collation.h"
#include "platform/dos/directory_cache.h"
#include "platform/dos/drives.h"
#include "platform/dos/host_directory.h"
#include "platform/dos/listing_order.h"
#include "platform/dos/path_resolver.h"
#include "platform/dos/short_names.h"
#include "platform/kernel/codepage.h"
#include "platform/types.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace platform::dos {

namespace {

constexpr unsigned kFileAttributes = DDL_READONLY | DDL_HIDDEN | DDL_SYSTEM | DDL_ARCHIVE;

// The eleven-character form DOS matches a pattern in: base padded to eight,
// extension to three, '*' filling the rest of its field with '?'. Whether a
// field is all '?' is noted, as "*.wav" looks at extensions only.
struct FcbPattern {
    std::array<char, 11> chars;
    bool any_base = false;
    bool any_extension = false;
};

FcbPattern fcb_form(std::string_view pattern) {
    std::array<char, 11> fcb;
    fcb.fill(' ');
    std::size_t dot = pattern == "." || pattern == ".." ? std::string_view::npos : pattern.find('.');
    auto fill = [&](std::string_view part, std::size_t at, std::size_t width) {
        for (std::size_t i = 0; i < part.size() && i < width; ++i) {
            if (part[i] == '*') {
                std::fill(fcb.begin() + at + i, fcb.begin() + at + width, '?');
                return;
            }
            fcb[at + i] = static_cast<char>(kernel::ansi_upper(static_cast<unsigned char>(part[i])));
        }
    };
    fill(pattern.substr(0, dot), 0, 8);
    if (dot != std::string_view::npos) {
        fill(pattern.substr(dot + 1), 8, 3);
    } else if (pattern.find('*') != std::string_view::npos) {
        // "*" and "abc*" match every extension, as they always have in listings.
        std::fill(fcb.begin() + 8, fcb.end(), '?');
    }
    auto any = [&fcb](std::size_t at, std::size_t width) {
        return std::all_of(fcb.begin() + at, fcb.begin() + at + width, [](char c) { return c == '?'; });
    };
    return {fcb, any(0, 8), any(8, 3)};
}

std::vector<std::string> split_patterns(std::string_view text) {
    std::vector<std::string> patterns;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(",;", start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view p = text.substr(start, end - start);
        while (!p.empty() && p.front() == ' ') p.remove_prefix(1);
        while (!p.empty() && p.back() == ' ') p.remove_suffix(1);
        if (!p.empty()) patterns.emplace_back(p);
        start = end + 1;
    }
    if (patterns.empty()) patterns.emplace_back("*.*");
    return patterns;
}

std::string lower(std::string_view view) {
    std::string text(view);
    for (char& c : text) c = static_cast<char>(kernel::ansi_lower(static_cast<unsigned char>(c)));
    return text;
}

std::string bracketed(const std::string& name) {
    std::string entry(1, '[');
    entry += name;
    entry += ']';
    return entry;
}

// The long name a key is made from, in the code page: the host name itself
// when it is plain ASCII, else in `converted`, where the characters that the
// code page lacks sort as '_'.
std::string_view ansi_long_name(std::string_view host_name, std::string& converted) {
    if (std::all_of(host_name.begin(), host_name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return host_name;
    converted = kernel::utf8_to_ansi(host_name, '_');
    return converted;
}

// The entries are sorted once at the end, by key and then by text; an entry
// that two patterns both match is listed once.
struct Groups {
    std::vector<ListedEntry> entries;
    void add(std::string text, std::string_view sorts_as) {
        entries.push_back({std::move(text), collation_key(sorts_as)});
    }
    void add(std::string text) {
        std::string key = collation_key(text);
        entries.push_back({std::move(text), std::move(key)});
    }
    std::vector<ListedEntry> sorted() {
        // Each entry is moved to its place along the cycles of the order,
        // rather than into a second list as large.
        std::vector<uint32_t> order = listing_order(entries);
        for (uint32_t start = 0; start < order.size(); ++start) {
            if (order[start] == start) continue;
            ListedEntry held = std::move(entries[start]);
            uint32_t at = start;
            while (order[at] != start) {
                const uint32_t from = order[at];
                entries[at] = std::move(entries[from]);
                order[at] = at;
                at = from;
            }
            entries[at] = std::move(held);
            order[at] = at;
        }
        entries.erase(std::unique(entries.begin(), entries.end(),
                                  [](const ListedEntry& a, const ListedEntry& b) { return a.text == b.text; }),
                      entries.end());
        return std::move(entries);
    }
};

// Whether a name matches a pattern in that form, case ignored. The name's base
// and extension are compared in place: a listing matches every entry of a
// directory against each of its patterns.
bool matches_fcb(std::string_view name, const FcbPattern& pattern) {
    if (pattern.any_base && pattern.any_extension) return true;
    const std::size_t dot = name == "." || name == ".." ? std::string_view::npos : name.find('.');
    const std::string_view base = name.substr(0, dot);
    const std::string_view ext = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
    auto field = [&pattern](std::string_view part, std::size_t at, std::size_t width) {
        for (std::size_t i = 0; i < width; ++i) {
            const char want = pattern.chars[at + i];
            if (want == '?') continue;
            const char have =
                i < part.size() ? static_cast<char>(kernel::ansi_upper(static_cast<unsigned char>(part[i]))) : ' ';
            if (want != have) return false;
        }
        return true;
    };
    return (pattern.any_base || field(base, 0, 8)) && (pattern.any_extension || field(ext, 8, 3));
}

bool file_wanted(const HostEntry& entry, const std::string& host_dir, unsigned attributes) {
    if (entry.hidden() && !(attributes & DDL_HIDDEN)) return false;
    if (!(attributes & DDL_EXCLUSIVE)) return true;
    // Only files with one of the attributes asked for.
    if ((attributes & DDL_HIDDEN) && entry.hidden()) return true;
    HostFileInfo info;
    return (attributes & DDL_READONLY) && host_file_info(host_dir + "/" + std::string(entry.host_name), info) &&
           info.read_only;
}

void list_one(std::string_view spec, unsigned attributes, Groups& out) {
    const std::size_t cut = spec.find_last_of("\\:");
    const std::string_view dir_part = cut == std::string_view::npos ? std::string_view() : spec.substr(0, cut + 1);
    std::string_view name_part = cut == std::string_view::npos ? spec : spec.substr(cut + 1);
    if (name_part.empty()) name_part = "*.*";
    ResolvedPath dir;
    if (!resolve_dos_path(dir_part.empty() ? std::string_view(".") : dir_part, LastName::must_exist, dir) ||
        !dir.directory) {
        return;
    }
    const std::string host_dir = host_path_of(dir.drive, dir.host_names);
    const auto listing = directories().read(host_dir);
    if (!listing) return;
    const bool files = !(attributes & DDL_EXCLUSIVE) || (attributes & kFileAttributes);
    const auto pattern = fcb_form(name_part);
    out.entries.reserve(out.entries.size() + listing->size());
    std::string converted;
    for (std::size_t i = 0; i < listing->size(); ++i) {
        const HostEntry entry = listing->entry(i);
        if (!matches_fcb(entry.short_name, pattern)) continue;
        if (entry.directory) {
            if ((attributes & DDL_DIRECTORY) && (!entry.hidden() || (attributes & DDL_HIDDEN))) {
                out.add(bracketed(lower(entry.short_name)),
                        bracketed(std::string(ansi_long_name(entry.host_name, converted))));
            }
        } else if (files && file_wanted(entry, host_dir, attributes)) {
            out.add(lower(entry.short_name), ansi_long_name(entry.host_name, converted));
        }
    }
    if ((attributes & DDL_DIRECTORY) && !dir.host_names.empty() && matches_pattern("..", name_part)) {
        out.add("[..]");
    }
}

}  // namespace

bool matches_pattern(std::string_view name, std::string_view pattern) { return matches_fcb(name, fcb_form(pattern)); }

std::vector<ListedEntry> list_entries(std::string_view pattern, unsigned attributes) {
    Groups groups;
    if ((attributes & ~(DDL_DRIVES | DDL_POSTMSGS)) != DDL_EXCLUSIVE) {
        // A pattern without a directory is taken in the directory of the one before it.
        std::string dir;
        for (const auto& p : split_patterns(pattern)) {
            const std::size_t cut = p.find_last_of("\\:");
            if (cut != std::string::npos) dir = p.substr(0, cut + 1);
            list_one(cut == std::string::npos ? dir + p : p, attributes, groups);
        }
    }
    if (attributes & DDL_DRIVES) {
        for (const auto& d : all_drives()) groups.add(std::string("[-") + static_cast<char>('a' + d.number) + "-]");
    }
    return groups.sorted();
}

}  // namespace platform::dos
