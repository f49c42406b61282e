// wsprintf's formatting: %d %i %u %x %X %s %c and %% with an optional 'l' size,
// a width, and the '-' (left-justify) and '0' (zero-fill) flags. The output is
// bounded like the old platform's, to 1024 bytes with the terminating zero.
// Floating point is not among them, as it was not then.
#pragma once

#include <cstdarg>
#include <cstddef>

namespace platform::user {

class TextFormat {
public:
    static constexpr size_t kLimit = 1024;
    // Writes at most kLimit bytes (the zero included) and returns the length.
    static int format(char* out, const char* format, va_list args);
};

}  // namespace platform::user
