// The ANSI code page (Windows-1252): the program's texts are bytes in it. Converts
// to and from the host's UTF-8 at the host edge, and gives the code page's case
// mapping for AnsiLower and AnsiUpper.
#pragma once

#include <string>
#include <string_view>

namespace platform::kernel {

// The Unicode code point of an ANSI byte (undefined bytes map to U+FFFD).
char32_t ansi_to_unicode(unsigned char c);
// The ANSI byte of a code point; false when the code page has no such character.
bool unicode_to_ansi(char32_t cp, unsigned char& out);

std::string ansi_to_utf8(std::string_view ansi);
// Characters that the code page lacks become `replacement`; `lossless` tells
// whether any did (and whether the text was valid UTF-8).
std::string utf8_to_ansi(std::string_view utf8, char replacement = '?', bool* lossless = nullptr);

// Defined here, as they are called for every character of every name a
// directory listing matches, cleans and sorts.
constexpr unsigned char ansi_lower(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    if (c == 0x8A || c == 0x8C || c == 0x8E) return c + 0x10;  // Š Œ Ž
    if (c == 0x9F) return 0xFF;                                // Ÿ
    return c;
}

constexpr unsigned char ansi_upper(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
    if (c == 0x9A || c == 0x9C || c == 0x9E) return c - 0x10;
    if (c == 0xFF) return 0x9F;
    return c;
}

}  // namespace platform::kernel
