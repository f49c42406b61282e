/*
 * Decodes escapes in one pass from left to right, shared by three notations that differ only in
 * prefix, digit count and base. Decoded bytes are not scanned again, so one escape cannot produce
 * another.
 */
#include "platform/dos/escapes.h"

namespace platform::dos {

namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int octal_digit(char c) { return c >= '0' && c <= '7' ? c - '0' : -1; }

// Replaces every `prefix` followed by `digits` digits of base `base` with the
// byte they give.
std::string unescape(std::string_view text, std::string_view prefix, int digits, int base, int (*digit)(char)) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        int value = 0;
        // The whole escape must fit in what is left, which keeps the digit loop inside the text: a
        // "%4" at the end stays as it is.
        bool escape = text.substr(i, prefix.size()) == prefix && text.size() - i >= prefix.size() + digits;
        for (int k = 0; escape && k < digits; ++k) {
            const int d = digit(text[i + prefix.size() + k]);
            escape = d >= 0;
            value = value * base + d;
        }
        if (escape) {
            // Three octal digits reach 511, so only the low byte is kept; \040 gives 4 * 8 = 32, a
            // space.
            out += static_cast<char>(value & 0xFF);
            i += prefix.size() + digits;
        } else {
            out += text[i++];
        }
    }
    return out;
}

}  // namespace

std::string unescape_octal(std::string_view text) { return unescape(text, "\\", 3, 8, octal_digit); }
std::string unescape_hex(std::string_view text) { return unescape(text, "\\x", 2, 16, hex_digit); }
std::string unescape_percent(std::string_view text) { return unescape(text, "%", 2, 16, hex_digit); }

}  // namespace platform::dos
