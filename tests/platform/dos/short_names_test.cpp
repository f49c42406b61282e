#include "platform/dos/short_names.h"

#include <gtest/gtest.h>

#include <algorithm>

using platform::dos::is_valid_short_name;
using platform::dos::ShortNames;

namespace {

// The names of a directory, viewing `hosts`.
ShortNames names_of(const std::vector<std::string>& hosts) { return ShortNames({hosts.begin(), hosts.end()}); }

std::string short_of(const ShortNames& names, const std::string& host) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names.host_name(i) == host) return std::string(names.short_name(i));
    }
    return "<missing>";
}

}  // namespace

TEST(ShortNameRules, ValidNames) {
    struct Case {
        const char* name;
        bool valid;
    } cases[] = {
        {"SONG.WAV", true},
        {"song.wav", true},
        {"A", true},
        {"12345678.123", true},
        {"123456789.WAV", false},
        {"SONG.WAVE", false},
        {"MY SONG.WAV", false},
        {"A.B.C", false},
        {"SONG.", false},
        {".WAV", false},
        {"A+B.WAV", false},
        {"[X].MID", false},
        {"CAF\xC9.WAV", true},
        {".", false},
        {"..", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_valid_short_name(c.name), c.valid) << c.name;
}

// These names are what saved playlists hold: they must not change from one
// build to the next.
TEST(ShortNames, LongAndInvalidNamesAreMangledFromThemselves) {
    struct Case {
        const char* host;
        const char* expected;
    } cases[] = {
        {"Symphony No 5.wav", "SY~V0Z4O.WAV"},     // long, with spaces
        {"my song.wav", "MY~NAIAQ.WAV"},           // short but spaced
        {"track.wave", "TR~EIEJK.WAV"},            // extension cut to three
        {"a.b.mid", "AB~G8PPK.MID"},               // a second dot
        {"rock+roll.mid", "RO~0P5L1.MID"},         // a character DOS does not allow
        {".hidden", "HI~7NEX5"},                   // a leading dot starts no extension
        {"Song.WAV", "SONG.WAV"},                  // mixed case alone is still 8.3
        {"na\xC3\xAFve.wav", "NA\xCFVE.WAV"},      // UTF-8 that the code page holds
        {"\xE2\x82\xAC.txt", "\x80.TXT"},          // the euro sign is ANSI 0x80
        {"\xCE\xB1\xCE\xB2.txt", "__~MM6VD.TXT"},  // Greek is not in the code page
        {"bad\xFF.wav", "BA~R3GBD.WAV"},           // not valid UTF-8
    };
    std::vector<std::string> hosts;
    for (const auto& c : cases) hosts.push_back(c.host);
    const ShortNames names = names_of(hosts);
    for (const auto& c : cases) EXPECT_EQ(short_of(names, c.host), c.expected) << c.host;
}

TEST(ShortNames, AFileKeepsItsNameWhateverComesAndGoesBesideIt) {
    const std::vector<std::string> kept = {"Concerto Allegro.wav", "Concerto Adagio.wav", "01 - Overture.flac",
                                           "README", "notes.txt"};
    struct Change {
        const char* what;
        std::vector<std::string> neighbours;
    } changes[] = {
        {"nothing beside", {}},
        {"a neighbour with the same first letters and extension", {"Concerto Andante.wav"}},
        {"many such neighbours", {"Concerto 1.wav", "Concerto 2.wav", "Concerto 3.wav", "Concert.wav.wav"}},
        {"numbered tracks", {"02 - Overture.flac", "01 - Overture (live).flac", "01 - Overture.flac.part"}},
        {"a case twin of a long name", {"concerto allegro.wav", "CONCERTO ALLEGRO.WAV"}},
        {"names that sort first", {"0.wav", "!Concerto.wav", " Concerto Allegro.wav"}},
    };
    std::vector<std::string> before;
    const ShortNames alone = names_of(kept);
    for (std::size_t i = 0; i < kept.size(); ++i) before.emplace_back(alone.short_name(i));
    for (const auto& change : changes) {
        std::vector<std::string> hosts = change.neighbours;
        hosts.insert(hosts.begin() + static_cast<long>(hosts.size() / 2), kept.begin(), kept.end());
        const ShortNames names = names_of(hosts);
        for (std::size_t i = 0; i < kept.size(); ++i) {
            EXPECT_EQ(short_of(names, kept[i]), before[i]) << kept[i] << " with " << change.what;
        }
    }
}

TEST(ShortNames, TheSameLongNamesGiveTheSameShortNamesInAnyDirectory) {
    const ShortNames first({"Evening concert.wav", "Take 12 final.mid", "zeta"});
    const ShortNames second({"Take 12 final.mid", "Morning rehearsal.wav", "Evening concert.wav", "alpha.wav"});
    for (const char* host : {"Evening concert.wav", "Take 12 final.mid"}) {
        EXPECT_EQ(short_of(first, host), short_of(second, host)) << host;
        EXPECT_EQ(short_of(first, host), platform::dos::mangled_name(host)) << host;
    }
}

TEST(ShortNames, AClashIsSettledInByteOrderWhateverTheListingOrder) {
    // These two long names mangle alike; a real 8.3 name that happens to look
    // mangled keeps its own name before either.
    const std::string first = "Concert recording 1225.wav", second = "Concert recording 6255.wav";
    ASSERT_EQ(platform::dos::mangled_name(first), platform::dos::mangled_name(second));
    const std::string clash = platform::dos::mangled_name(first);
    for (const auto& hosts : {std::vector<std::string>{first, second}, std::vector<std::string>{second, first}}) {
        const ShortNames names = names_of(hosts);
        EXPECT_EQ(short_of(names, first), clash);
        EXPECT_EQ(short_of(names, second), platform::dos::mangled_name(second, 1));
    }
    const ShortNames taken({second, clash, first});
    EXPECT_EQ(short_of(taken, clash), clash);
    EXPECT_EQ(short_of(taken, first), platform::dos::mangled_name(first, 1));
    EXPECT_NE(short_of(taken, second), short_of(taken, first));
    EXPECT_TRUE(is_valid_short_name(short_of(taken, second)));

    // Every order of a directory's listing settles the same way.
    std::vector<std::string> hosts = {first, second, clash, "README", "readme", "Concert recording 1.wav"};
    std::sort(hosts.begin(), hosts.end());
    const std::vector<std::string> sorted_hosts = hosts;  // hosts is permuted below
    const ShortNames sorted = names_of(sorted_hosts);
    do {
        const ShortNames names = names_of(hosts);
        for (std::size_t i = 0; i < hosts.size(); ++i) EXPECT_EQ(names.short_name(i), short_of(sorted, hosts[i]));
    } while (std::next_permutation(hosts.begin(), hosts.end()));

    // A case clash between two valid names: the first in byte order keeps it.
    const ShortNames twins({"readme", "README", "Readme"});
    EXPECT_EQ(short_of(twins, "README"), "README");
    EXPECT_EQ(short_of(twins, "Readme"), platform::dos::mangled_name("Readme"));
    EXPECT_EQ(short_of(twins, "readme"), platform::dos::mangled_name("readme"));
}

TEST(ShortNames, FindIgnoresCaseAndAcceptsTheLongName) {
    const ShortNames names({"Symphony No 5.wav", "intro.mid"});
    EXPECT_EQ(names.find("sy~v0z4o.wav"), 0u);
    EXPECT_EQ(names.find("INTRO.MID"), 1u);
    EXPECT_EQ(names.find("SYMPHONY NO 5.WAV"), 0u);
    EXPECT_EQ(names.find("sy~v0z4p.wav"), ShortNames::npos);
}
