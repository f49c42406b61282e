/*
 * Checks the conversions between ANSI and UTF-8 and the case mapping of ANSI bytes. One test sends
 * bytes 1 to 255 to UTF-8 and back, one gives utf8_to_ansi chosen strings, and one maps letter
 * pairs both ways.
 */
#include "platform/kernel/codepage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

using namespace platform::kernel;

TEST(CodePage, EveryDefinedByteSurvivesTheTripThroughUtf8) {
    // Bytes with no character: 0x81 must come back as "?" with lossless false, while 0x80 comes
    // back as itself.
    const unsigned char undefined[] = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
    for (int b = 1; b < 256; ++b) {
        const std::string ansi(1, static_cast<char>(b));
        bool lossless = false;
        const std::string back = utf8_to_ansi(ansi_to_utf8(ansi), '?', &lossless);
        const bool defined = std::find(std::begin(undefined), std::end(undefined), b) == std::end(undefined);
        EXPECT_EQ(lossless, defined) << b;
        EXPECT_EQ(back, defined ? ansi : "?") << b;
    }
}

TEST(CodePage, Utf8ThatTheCodePageLacksOrThatIsMalformed) {
    struct Case {
        const char* utf8;
        const char* ansi;
        bool lossless;
    } cases[] = {
        {"caf\xC3\xA9", "caf\xE9", true},
        {"\xE2\x82\xAC"
         "5",
         "\x80"
         "5",
         true},
        {"\xE2\x80\x9Cq\xE2\x80\x9D", "\x93q\x94", true},
        {"\xCE\xB1", "_", false},  // a Greek letter
        {"a\xFF"
         "b",
         "a_b", false},                // a byte that starts nothing
        {"\xC3", "_", false},          // cut short
        {"\xC0\xAF", "_", false},      // an over-long form: one replacement
        {"\xED\xA0\x80", "_", false},  // a surrogate
    };
    for (const auto& c : cases) {
        // Starts as the opposite of what is expected, so a conversion that never sets the flag
        // fails.
        bool lossless = !c.lossless;
        EXPECT_EQ(utf8_to_ansi(c.utf8, '_', &lossless), c.ansi) << c.utf8;
        EXPECT_EQ(lossless, c.lossless) << c.utf8;
    }
}

TEST(CodePage, CaseMapping) {
    struct Case {
        unsigned char upper, lower;
    } pairs[] = {{'A', 'a'},   {'Z', 'z'},   {0xC0, 0xE0}, {0xC9, 0xE9}, {0xDE, 0xFE},
                 {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF}};
    // The distance between the cases varies: 0x20 for 0xC0, 0x10 for 0x8A, 0x60 for 0x9F.
    for (const auto& p : pairs) {
        EXPECT_EQ(ansi_lower(p.upper), p.lower) << int(p.upper);
        EXPECT_EQ(ansi_upper(p.lower), p.upper) << int(p.lower);
    }
    // Characters without a case partner stay: the multiplication and division
    // signs, sharp s, digits and punctuation.
    for (int c : {0xD7, 0xF7, 0xDF, int('1'), int('['), int('~'), 0xB5}) {
        // 0xD7 and 0xF7 lie 0x20 apart among the accented letters, so a mapping by range alone
        // would swap them.
        EXPECT_EQ(ansi_lower(c), c) << int(c);
        EXPECT_EQ(ansi_upper(c), c) << int(c);
    }
}
