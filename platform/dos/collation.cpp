#include "platform/dos/collation.h"

#include "platform/kernel/codepage.h"

#include <algorithm>
#include <array>

namespace platform::dos {

namespace {

// The key is made of bytes of 1 and above, so that the zero byte that ends its
// first part sorts a text before every longer one that begins with it.
constexpr char kDot = 0x01;
constexpr char kNumber = 0x02;
constexpr unsigned char kLowestOther = 0x03;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The byte of the key for each character but the digits, which have 0: case
// folded, the dot first, nothing below kLowestOther.
constexpr std::array<char, 256> kKeyBytes = [] {
    std::array<char, 256> bytes{};
    for (unsigned c = 0; c < bytes.size(); ++c) {
        const unsigned char lower = kernel::ansi_lower(static_cast<unsigned char>(c));
        bytes[c] = c == '.' ? kDot : static_cast<char>(std::max(lower, kLowestOther));
    }
    for (char digit = '0'; digit <= '9'; ++digit) bytes[static_cast<unsigned char>(digit)] = 0;
    return bytes;
}();

// A number as its digit count and its digits, without leading zeros: a longer
// number is a larger one, and numbers of one length compare digit by digit.
char* append_number(std::string_view digits, char* out) {
    const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size() - 1);
    const std::string_view value = digits.substr(first);
    *out++ = kNumber;
    *out++ = static_cast<char>(std::min<std::size_t>(value.size(), 0xFF));
    return std::copy(value.begin(), value.end(), out);
}

}  // namespace

std::string collation_key(std::string_view ansi) {
    // Written in place, as a listing makes a key for every file: each
    // character gives one byte, but for a run of digits, which gives at most two
    // more than its length (and runs have a character between them), and the
    // text follows the zero byte.
    std::string key(3 * ansi.size() + 2, '\0');
    char* out = key.data();
    for (std::size_t i = 0; i < ansi.size();) {
        const char byte = kKeyBytes[static_cast<unsigned char>(ansi[i])];
        if (byte == 0) {
            const std::size_t end = std::find_if_not(ansi.begin() + i, ansi.end(), is_digit) - ansi.begin();
            out = append_number(ansi.substr(i, end - i), out);
            i = end;
            continue;
        }
        *out++ = byte;
        ++i;
    }
    // What the first part leaves equal (case, leading zeros) is settled by the text itself.
    *out++ = '\0';
    out = std::copy(ansi.begin(), ansi.end(), out);
    key.resize(static_cast<std::size_t>(out - key.data()));
    return key;
}

}  // namespace platform::dos
