/*
 * Formats text in one pass over the format string: each '%' sequence is read into a Spec, its
 * argument is fetched, and digits and pad turn it into characters. The result grows in a
 * std::string and is cut to the limit only when copied out.
 */
#include "platform/user/core/text_format.h"

#include <cstdint>
#include <string>

namespace platform::user {

namespace {

struct Spec {
    bool left = false;
    bool zero = false;
    bool is_long = false;
    int width = 0;
    int precision = -1;
    char kind = 0;
};

// Puts each digit in front of the ones before it: 47 in base 16 gives "f", then "2f". The loop
// runs at least once, so 0 gives "0".
std::string digits(uint32_t v, unsigned base, bool upper) {
    const char* set = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string s;
    do {
        s.insert(s.begin(), set[v % base]);
        v /= base;
    } while (v);
    return s;
}

// Text wider than the field is kept whole. Left-justifying wins over zero-filling.
void pad(std::string& out, const std::string& body, const Spec& s, bool numeric) {
    int fill = s.width - static_cast<int>(body.size());
    if (fill <= 0 || s.left) {
        out += body;
        if (fill > 0) out.append(fill, ' ');
        return;
    }
    if (s.zero && numeric) {
        // The zeros go between sign and digits: "-42" in a width of 6 becomes "-00042".
        size_t sign = !body.empty() && body[0] == '-' ? 1 : 0;
        out += body.substr(0, sign);
        out.append(fill, '0');
        out += body.substr(sign);
    } else {
        out.append(fill, ' ');
        out += body;
    }
}

// The program's ints are 32 bits wide here, so with or without 'l' a number is
// the 32 bits it was given: a value that fitted the old 16-bit int prints the same.
std::string number(const Spec& s, int32_t v) {
    switch (s.kind) {
        case 'd':
        case 'i': {
            // Negated as unsigned because the smallest int32_t has no positive counterpart; it
            // comes out as 2147483648.
            std::string d = digits(v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v), 10, false);
            return v < 0 ? "-" + d : d;
        }
        case 'u':
            return digits(static_cast<uint32_t>(v), 10, false);
        default:
            return digits(static_cast<uint32_t>(v), 16, s.kind == 'X');
    }
}

}  // namespace

// The caller's buffer must hold kLimit bytes, as no size is passed in.
int TextFormat::format(char* out, const char* fmt, va_list args) {
    std::string text;
    for (const char* p = fmt; *p && text.size() < kLimit; ++p) {
        if (*p != '%') {
            text += *p;
            continue;
        }
        Spec s;
        ++p;
        for (; *p == '-' || *p == '0'; ++p) (*p == '-' ? s.left : s.zero) = true;
        for (; *p >= '0' && *p <= '9'; ++p) s.width = s.width * 10 + (*p - '0');
        if (*p == '.') {
            s.precision = 0;
            for (++p; *p >= '0' && *p <= '9'; ++p) s.precision = s.precision * 10 + (*p - '0');
        }
        if (*p == 'l' || *p == 'L') {
            s.is_long = true;
            ++p;
        }
        s.kind = *p;
        switch (s.kind) {
            case 'd':
            case 'i':
            case 'u':
            case 'x':
            case 'X':
                pad(text, number(s, va_arg(args, int)), s, true);
                break;
            case 's': {
                const char* str = va_arg(args, const char*);
                std::string body = str ? str : "(null)";
                // Precision cuts a string and never lengthens it: "%.3s" with "window" gives
                // "win".
                if (s.precision >= 0 && body.size() > static_cast<size_t>(s.precision)) body.resize(s.precision);
                pad(text, body, s, false);
                break;
            }
            case 'c':
                pad(text, std::string(1, static_cast<char>(va_arg(args, int))), s, false);
                break;
            case '%':
                text += '%';
                break;
            case 0:
                // Steps back so that the loop's own increment lands on the terminating zero again,
                // not past it.
                --p;
                break;  // a lone '%' at the end
            default:
                // An unknown letter is printed without its '%' and takes no argument.
                text += s.kind;
                break;
        }
    }
    // The loop tests the length only between items, so one wide field can overshoot; the cut
    // leaves room for the zero.
    if (text.size() > kLimit - 1) text.resize(kLimit - 1);
    text.copy(out, text.size());
    out[text.size()] = 0;
    return static_cast<int>(text.size());
}

}  // namespace platform::user
