#include "platform/dos/collation.h"

#include "platform/kernel/codepage.h"

#include <algorithm>

namespace platform::dos {

namespace {

// The key is made of bytes of 1 and above, so that the zero byte that ends its
// first part sorts a text before every longer one that begins with it.
constexpr char kDot = 0x01;
constexpr char kNumber = 0x02;
constexpr unsigned char kLowestOther = 0x03;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A number as its digit count and its digits, without leading zeros: a longer
// number is a larger one, and numbers of one length compare digit by digit.
void append_number(std::string_view digits, std::string& key) {
    const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size() - 1);
    const std::string_view value = digits.substr(first);
    key += kNumber;
    key += static_cast<char>(std::min<std::size_t>(value.size(), 0xFF));
    key += value;
}

}  // namespace

std::string collation_key(std::string_view ansi) {
    std::string key;
    key.reserve(2 * ansi.size() + 1);
    for (std::size_t i = 0; i < ansi.size();) {
        if (is_digit(ansi[i])) {
            const std::size_t end = std::find_if_not(ansi.begin() + i, ansi.end(), is_digit) - ansi.begin();
            append_number(ansi.substr(i, end - i), key);
            i = end;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(ansi[i++]);
        const unsigned char lower = c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c < 0x80 ? c : kernel::ansi_lower(c);
        key += c == '.' ? kDot : static_cast<char>(std::max(lower, kLowestOther));
    }
    // What the first part leaves equal (case, leading zeros) is settled by the text itself.
    key += '\0';
    key += ansi;
    return key;
}

}  // namespace platform::dos
