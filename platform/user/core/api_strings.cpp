// The string functions of platform/user.h, in the ANSI code page.
#include <cstdarg>
#include <cstring>

#include "platform/kernel/codepage.h"
#include "platform/user.h"
#include "platform/user/core/text_format.h"

int wsprintf(LPSTR buffer, LPCSTR format, ...) {
    if (!buffer || !format) return 0;
    va_list args;
    va_start(args, format);
    // The formatter is told no buffer size, so the caller must provide room for the whole result.
    int n = platform::user::TextFormat::format(buffer, format, args);
    va_end(args);
    return n;
}

LPSTR AnsiLower(LPSTR text) {
    for (char* p = text; p && *p; ++p)
        *p = static_cast<char>(platform::kernel::ansi_lower(static_cast<unsigned char>(*p)));
    return text;
}

LPSTR AnsiUpper(LPSTR text) {
    for (char* p = text; p && *p; ++p)
        *p = static_cast<char>(platform::kernel::ansi_upper(static_cast<unsigned char>(*p)));
    return text;
}

int lstrlen(LPCSTR text) { return text ? static_cast<int>(std::strlen(text)) : 0; }
// A null source counts as empty, but dest must be valid and large enough.
LPSTR lstrcpy(LPSTR dest, LPCSTR src) { return std::strcpy(dest, src ? src : ""); }
LPSTR lstrcat(LPSTR dest, LPCSTR src) { return std::strcat(dest, src ? src : ""); }

int lstrcmpi(LPCSTR a, LPCSTR b) {
    const unsigned char* x = reinterpret_cast<const unsigned char*>(a ? a : "");
    const unsigned char* y = reinterpret_cast<const unsigned char*>(b ? b : "");
    for (;; ++x, ++y) {
        int cx = platform::kernel::ansi_lower(*x), cy = platform::kernel::ansi_lower(*y);
        if (cx != cy) return cx < cy ? -1 : 1;
        if (!cx) return 0;
    }
}
