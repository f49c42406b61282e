// Short (8.3) names for the entries of one host directory. A host name that is
// already a valid 8.3 name, and unique in the directory when case is ignored,
// keeps it; every other name is mangled from itself alone into a name a person
// can read: the name's first letters and its first number (the track number of
// "Track 07 - Intro.wav" gives TR07), a tilde, three characters of a hash of
// the whole host name, and at most three letters of the extension
// (TR07~8SG.WAV). So a short name never changes when other files come and go
// beside it, and the same long name gives the same short name in every
// directory and on every machine. Only long names whose mangled names clash in
// one directory depend on each other: the first in byte order keeps its name
// and the others take the next hashes in turn.
//
// The names of earlier versions (two letters, a tilde and five hash
// characters: TR~8SGJD.WAV) are still made for lookups, so that paths saved
// with them keep naming their files.
//
// It does not read directories (platform/dos/host_directory.h does) and it
// knows nothing of drives.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform::dos {

// Whether a byte may appear in a DOS file name (ANSI bytes of 0x80 and above
// may; spaces and + , ; = [ ] " * ? / \ : < > | may not).
bool is_dos_name_char(unsigned char c);

// Whether an ANSI text is a valid 8.3 name: one to eight name characters, and
// optionally a dot and one to three more. "." and ".." are not file names.
bool is_valid_short_name(std::string_view ansi_name);

// The upper-case form DOS compares names in (ANSI upper case).
std::string dos_upper(std::string_view ansi);

// How long names are mangled: the readable names given out, or the two-letter
// names of earlier versions, which are only looked up.
enum class NameScheme { readable, two_letter };

// The mangled 8.3 name of a host name, before any clash in its directory is
// resolved; `attempt` > 0 gives the names tried after a clash.
std::string mangled_name(std::string_view host_name, unsigned attempt = 0, NameScheme scheme = NameScheme::readable);

class ShortNames {
public:
    // `host_names` are the entries of one directory, without "." and "..";
    // the texts they view must outlive this object.
    explicit ShortNames(std::vector<std::string_view> host_names, NameScheme scheme = NameScheme::readable);

    // The upper-case 8.3 name of host_names[i] (in the order given).
    std::string_view short_name(std::size_t i) const { return short_[i].view(); }
    std::string_view host_name(std::size_t i) const { return host_[i]; }
    std::size_t size() const { return host_.size(); }

    // The index of the entry whose short name is `dos_name` (case ignored), or
    // of a host name equal to it ignoring case; npos when there is none.
    std::size_t find(std::string_view dos_name) const;
    // The index of the entry whose short name is `dos_name` (case ignored), or npos.
    std::size_t find_short(std::string_view dos_name) const;

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // Fixed-size, so that a directory of many names is not as many allocations.
    struct Name {
        char text[12];
        uint8_t size = 0;
        bool own = false;  // the host name itself, not a mangled one
        std::string_view view() const { return {text, size}; }
    };

private:
    void assign();
    // The slot that holds `short_name`, or the free one where it would go.
    std::size_t probe(std::string_view short_name) const;

    NameScheme scheme_;
    std::vector<std::string_view> host_;
    std::vector<Name> short_;
    // Open addressing by short name: entry index + 1, or 0 for a free slot.
    std::vector<uint32_t> slots_;
    mutable std::unordered_map<std::string, std::size_t> upper_host_;  // upper-case ANSI host name -> entry
};

}  // namespace platform::dos
