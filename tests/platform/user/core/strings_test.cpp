// wsprintf and the ANSI string functions.
#include <gtest/gtest.h>

#include <string>

#include "platform/user.h"

namespace {

// Compares formatted and converted text with fixed expected strings, with no window or harness
// involved. The functions write into buffers the tests own, so each test sizes its buffer for the
// longest result it expects.
TEST(Wsprintf, FormatsAsTheOldPlatform) {
    char buffer[64];
    struct Case {
        std::string got;
        const char* expected;
    };
    // Returns a copy because the whole table is built before the loop starts. Pointers into the
    // shared buffer would all show the last result.
    auto f = [&](auto... args) {
        wsprintf(buffer, args...);
        return std::string(buffer);
    };
    // A minus sign counts towards the width: -42 in a zero-padded field of five gives -0042.
    for (const Case& c :
         {Case{f("%d|%i|%u", -12, 34, 65535), "-12|34|65535"},
          Case{f("%ld %lu", static_cast<LONG>(-70000), static_cast<DWORD>(4000000000u)), "-70000 4000000000"},
          Case{f("%x %X %lx", 255, 255, static_cast<DWORD>(0xABCDEF)), "ff FF abcdef"},
          Case{f("[%5d][%-5d][%05d][%03d]", 42, 42, -42, 7), "[   42][42   ][-0042][007]"},
          Case{f("[%s][%6s][%-6s]", "ab", "ab", "ab"), "[ab][    ab][ab    ]"},
          Case{f("%c%c 100%%", 'O', 'K'), "OK 100%"}, Case{f("Sonatine - %s", "SONG.WAV"), "Sonatine - SONG.WAV"}})
        EXPECT_EQ(c.got, c.expected);
}

TEST(Wsprintf, StopsAtTheOldLimit) {
    std::string big(2000, 'x');
    // The filler makes a write past the limit visible: 1023 characters and a terminator end at
    // index 1023, so index 1024 must keep its '#'.
    std::vector<char> buffer(3000, '#');
    EXPECT_EQ(wsprintf(buffer.data(), "%s", big.c_str()), 1023);
    EXPECT_EQ(buffer[1023], 0);
    EXPECT_EQ(buffer[1024], '#');
}

TEST(AnsiStrings, CaseFollowsTheCodePage) {
    char text[] = "Caf\xE9 \xC9t\xE9 abc";
    // Converts in place, so the text must be a writable array, and the next call starts from the
    // upper-case result.
    EXPECT_STREQ(AnsiUpper(text), "CAF\xC9 \xC9T\xC9 ABC");
    EXPECT_STREQ(AnsiLower(text), "caf\xE9 \xE9t\xE9 abc");
}

TEST(AnsiStrings, CompareIgnoringCase) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    for (const Case& c : {Case{"abc", "ABC", 0}, Case{"abc", "abd", -1}, Case{"ab", "abc", -1},
                          Case{"\xC9T\xC9", "\xE9t\xE9", 0}, Case{"b", "A", 1}}) {
        int r = lstrcmpi(c.a, c.b);
        // Reduces the result to -1, 0 or 1, as only its sign matters.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    }
}

TEST(AnsiStrings, CopyConcatenateAndLength) {
    char buffer[16];
    lstrcpy(buffer, "ab");
    lstrcat(buffer, "cde");
    EXPECT_STREQ(buffer, "abcde");
    EXPECT_EQ(lstrlen(buffer), 5);
    EXPECT_EQ(lstrlen(nullptr), 0);
}

}  // namespace
