#include "platform/dos/short_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using platform::dos::is_valid_short_name;
using platform::dos::NameScheme;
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
// build to the next. The two-letter names are those of earlier versions, which
// lookups still accept.
TEST(ShortNames, LongAndInvalidNamesAreMangledFromThemselves) {
    struct Case {
        const char* host;
        const char* readable;
        const char* two_letter;
    } cases[] = {
        {"Symphony No 5.wav", "SYM5~V0Z.WAV", "SY~V0Z4O.WAV"},         // long, with spaces
        {"my song.wav", "MYSO~NAI.WAV", "MY~NAIAQ.WAV"},               // short but spaced
        {"track.wave", "TRAC~EIE.WAV", "TR~EIEJK.WAV"},                // extension cut to three
        {"a.b.mid", "AB~G8P.MID", "AB~G8PPK.MID"},                     // a second dot
        {"rock+roll.mid", "ROCK~0P5.MID", "RO~0P5L1.MID"},             // a character DOS does not allow
        {".hidden", "HIDD~7NE", "HI~7NEX5"},                           // a leading dot starts no extension
        {"Song.WAV", "SONG.WAV", "SONG.WAV"},                          // mixed case alone is still 8.3
        {"na\xC3\xAFve.wav", "NA\xCFVE.WAV", "NA\xCFVE.WAV"},          // UTF-8 that the code page holds
        {"na\xC3\xAFve song.wav", "NA\xCFV~VZG.WAV", "NA~VZGKB.WAV"},  // and its letters in a prefix
        {"\xE2\x82\xAC.txt", "\x80.TXT", "\x80.TXT"},                  // the euro sign is ANSI 0x80
        {"\xCE\xB1\xCE\xB2.txt", "__~MM6.TXT", "__~MM6VD.TXT"},        // Greek is not in the code page
        {"bad\xFF.wav", "BAD~R3G.WAV", "BA~R3GBD.WAV"},                // not valid UTF-8
        {"( ).wav", "()~VCE.WAV", "()~VCEVK.WAV"},                     // no letters or digits at all
        // The first number is kept whole, with the letters before it, then those after it.
        {"Track 01 - Song.wav", "TR01~S6L.WAV", "TR~S6LSY.WAV"},
        {"Pink Floyd - 01 - Title.wav", "PI01~H9J.WAV", "PI~H9J9Y.WAV"},
        {"01 - Overture.flac", "01OV~ZQR.FLA", "01~ZQR97.FLA"},
        {"Title (take 3).wav", "TIT3~4N9.WAV", "TI~4N9GB.WAV"},
        {"Recording 2015-03-12 14-22-11.wav", "2015~7W1.WAV", "RE~7W1MS.WAV"},
        {"Disc 123456 - Intro.wav", "1234~MSI.WAV", "DI~MSIRU.WAV"},  // a number longer than the room is cut
    };
    std::vector<std::string> hosts;
    for (const auto& c : cases) hosts.push_back(c.host);
    const ShortNames names = names_of(hosts);
    const ShortNames earlier({hosts.begin(), hosts.end()}, NameScheme::two_letter);
    for (const auto& c : cases) {
        EXPECT_EQ(short_of(names, c.host), c.readable) << c.host;
        EXPECT_EQ(short_of(earlier, c.host), c.two_letter) << c.host;
    }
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
    const std::string first = "Concert Adagio Largo Rondo.wav", second = "Concert Allegro Adagio Chaconne.wav";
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
    std::vector<std::string> hosts = {first, second, clash, "README", "readme", "Concert Adagio.wav"};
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

// More names of one prefix and extension than three hash characters tell
// apart: after a few clashes in a row a name gives its prefix's characters to
// the hash, and every name still finds one of its own.
TEST(ShortNames, AHugeDirectoryOfOnePrefixStillGetsUniqueNames) {
    std::vector<std::string> hosts;
    for (char a = 'a'; a <= 'z'; ++a)
        for (char b = 'a'; b <= 'z'; ++b)
            for (char c = 'a'; c <= 'z'; ++c)
                for (const char* d : {"x", "y", "z", "w"})
                    hosts.push_back(std::string("Concert ") + a + b + c + d + ".wav");
    ASSERT_GT(hosts.size(), 36u * 36u * 36u);
    const ShortNames names = names_of(hosts);
    std::set<std::string_view> seen;
    std::size_t widened = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string_view name = names.short_name(i);
        EXPECT_TRUE(is_valid_short_name(name)) << name;
        EXPECT_TRUE(seen.insert(name).second) << name;
        widened += name.substr(0, 4) != "CONC";
    }
    EXPECT_GT(widened, 0u);
}

TEST(ShortNames, FindIgnoresCaseAndAcceptsTheLongName) {
    const ShortNames names({"Symphony No 5.wav", "intro.mid"});
    EXPECT_EQ(names.find("sym5~v0z.wav"), 0u);
    EXPECT_EQ(names.find("INTRO.MID"), 1u);
    EXPECT_EQ(names.find("SYMPHONY NO 5.WAV"), 0u);
    EXPECT_EQ(names.find("sym5~v0y.wav"), ShortNames::npos);
    EXPECT_EQ(names.find("sy~v0z4o.wav"), ShortNames::npos);  // an earlier version's name is the directory's to find
    EXPECT_EQ(names.find_short("SYMPHONY NO 5.WAV"), ShortNames::npos);
}
