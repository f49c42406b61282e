#include "platform/dos/short_names.h"

#include <gtest/gtest.h>

#include <algorithm>

using platform::dos::is_valid_short_name;
using platform::dos::ShortNames;

namespace {

std::string short_of(const ShortNames& names, const std::string& host) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names.host_name(i) == host) return names.short_name(i);
    }
    return "<missing>";
}

}  // namespace

TEST(ShortNameRules, ValidNames) {
    struct Case {
        const char* name;
        bool valid;
    } cases[] = {
        {"SONG.WAV", true},    {"song.wav", true},     {"A", true},           {"12345678.123", true},
        {"123456789.WAV", false}, {"SONG.WAVE", false}, {"MY SONG.WAV", false}, {"A.B.C", false},
        {"SONG.", false},      {".WAV", false},        {"A+B.WAV", false},    {"[X].MID", false},
        {"CAF\xC9.WAV", true}, {".", false},           {"..", false},         {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_valid_short_name(c.name), c.valid) << c.name;
}

TEST(ShortNames, LongAndInvalidNamesGetNumberedNames) {
    struct Case {
        const char* host;
        const char* expected;
    } cases[] = {
        {"Symphony No 5.wav", "SYMPHO~1.WAV"},  // long, with spaces
        {"my song.wav", "MYSONG~1.WAV"},        // short but spaced
        {"track.wave", "TRACK~1.WAV"},          // extension cut to three
        {"a.b.mid", "AB~1.MID"},                // a second dot
        {"rock+roll.mid", "ROCK_R~1.MID"},      // a character DOS does not allow
        {".hidden", "HIDDEN~1"},                // a leading dot starts no extension
        {"Song.WAV", "SONG.WAV"},               // mixed case alone is still 8.3
        {"na\xC3\xAFve.wav", "NA\xCFVE.WAV"},   // UTF-8 that the code page holds
        {"\xE2\x82\xAC.txt", "\x80.TXT"},       // the euro sign is ANSI 0x80
        {"\xCE\xB1\xCE\xB2.txt", "__~1.TXT"},   // Greek is not in the code page
        {"bad\xFF.wav", "BAD_~1.WAV"},          // not valid UTF-8
    };
    std::vector<std::string> hosts;
    for (const auto& c : cases) hosts.push_back(c.host);
    const ShortNames names(hosts);
    for (const auto& c : cases) EXPECT_EQ(short_of(names, c.host), c.expected) << c.host;
}

TEST(ShortNames, ClashesAreNumberedInSortedOrderWhateverTheListingOrder) {
    std::vector<std::string> hosts = {"long recording 2.wav", "README", "Readme", "long recording 1.wav",
                                      "LONGRE~1.WAV", "readme"};
    const ShortNames first(hosts);
    // Sorted: LONGRE~1.WAV, README, Readme, long recording 1.wav, long recording 2.wav, readme.
    EXPECT_EQ(short_of(first, "LONGRE~1.WAV"), "LONGRE~1.WAV");  // a real 8.3 name keeps its own
    EXPECT_EQ(short_of(first, "long recording 1.wav"), "LONGRE~2.WAV");
    EXPECT_EQ(short_of(first, "long recording 2.wav"), "LONGRE~3.WAV");
    EXPECT_EQ(short_of(first, "README"), "README");  // the first of a case clash wins
    EXPECT_EQ(short_of(first, "Readme"), "README~1");
    EXPECT_EQ(short_of(first, "readme"), "README~2");

    std::reverse(hosts.begin(), hosts.end());
    const ShortNames again(hosts);
    for (const auto& h : hosts) EXPECT_EQ(short_of(again, h), short_of(first, h)) << h;
}

TEST(ShortNames, ManySharedPrefixesStayUniqueAndShortenTheStem) {
    std::vector<std::string> hosts;
    for (int i = 0; i < 120; ++i) hosts.push_back("Concert recording " + std::to_string(i) + ".wav");
    const ShortNames names(hosts);
    std::vector<std::string> shorts;
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_TRUE(is_valid_short_name(names.short_name(i))) << names.short_name(i);
        shorts.push_back(names.short_name(i));
    }
    std::sort(shorts.begin(), shorts.end());
    EXPECT_EQ(std::adjacent_find(shorts.begin(), shorts.end()), shorts.end());
    EXPECT_NE(std::find(shorts.begin(), shorts.end(), "CONCER~9.WAV"), shorts.end());
    EXPECT_NE(std::find(shorts.begin(), shorts.end(), "CONCE~10.WAV"), shorts.end());
    EXPECT_NE(std::find(shorts.begin(), shorts.end(), "CONC~100.WAV"), shorts.end());
}

TEST(ShortNames, FindIgnoresCaseAndAcceptsTheLongName) {
    const ShortNames names({"Symphony No 5.wav", "intro.mid"});
    EXPECT_EQ(names.find("sympho~1.wav"), 0u);
    EXPECT_EQ(names.find("INTRO.MID"), 1u);
    EXPECT_EQ(names.find("SYMPHONY NO 5.WAV"), 0u);
    EXPECT_EQ(names.find("sympho~2.wav"), ShortNames::npos);
}
