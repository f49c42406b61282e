/*
 * Converts text between Windows-1252 bytes and UTF-8 by way of single code points. One table
 * serves both directions: indexed by byte on the way out, searched by value on the way back.
 * Malformed or unmappable input does not stop a conversion; a substitute character takes its place
 * and the loop goes on.
 */
#include "platform/kernel/codepage.h"

#include <array>

namespace platform::kernel {

namespace {

// 0x80 to 0x9F are where Windows-1252 differs from Latin-1; 0 marks an undefined byte.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[i]; advances i; false for a malformed one.
bool next_code_point(std::string_view text, size_t& i, char32_t& cp) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    // i + extra indexes the last byte, so a sequence cut off by the end of the text fails here.
    if (extra < 0 || i + extra >= text.size()) {
        ++i;
        return false;
    }
    // The mask leaves the lead's payload bits. For E2 82 AC, cp goes 0x02, 0x82, 0x20AC, the euro
    // sign.
    cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) {
            // The byte that broke the sequence may start the next one, so only the lead is passed
            // over.
            ++i;
            return false;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += extra + 1;
    // Overlong forms are refused: C0 80 decodes to 0, below the two-byte minimum 0x80. Here i is
    // already past the whole sequence.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    return cp >= kMin[extra] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
}

}  // namespace

char32_t ansi_to_unicode(unsigned char c) {
    if (c < 0x80 || c >= 0xA0) return c;
    const char32_t cp = kHighControls[c - 0x80];
    return cp ? cp : 0xFFFD;
}

bool unicode_to_ansi(char32_t cp, unsigned char& out) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        out = static_cast<unsigned char>(cp);
        return true;
    }
    // U+0080 to U+009F are not in the table, so they are refused, not passed through as bytes.
    for (size_t k = 0; k < kHighControls.size(); ++k) {
        if (kHighControls[k] != 0 && kHighControls[k] == cp) {
            out = static_cast<unsigned char>(0x80 + k);
            return true;
        }
    }
    return false;
}

std::string ansi_to_utf8(std::string_view ansi) {
    std::string out;
    out.reserve(ansi.size());
    for (char c : ansi) append_utf8(out, ansi_to_unicode(static_cast<unsigned char>(c)));
    return out;
}

std::string utf8_to_ansi(std::string_view utf8, char replacement, bool* lossless) {
    std::string out;
    bool clean = true;
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        unsigned char b = 0;
        // i moves forward even when decoding fails, so the loop ends; each failed step adds one
        // replacement.
        if (next_code_point(utf8, i, cp) && unicode_to_ansi(cp, b)) {
            out += static_cast<char>(b);
        } else {
            out += replacement;
            clean = false;
        }
    }
    if (lossless) *lossless = clean;
    return out;
}

}  // namespace platform::kernel
