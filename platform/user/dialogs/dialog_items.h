// The dialog item helpers: texts and numbers of controls by identifier, and the
// check state of buttons. Numbers are read as the old platform read them: leading
// spaces skipped, then decimal digits (a minus sign first when signed) to the end
// or to trailing spaces; anything else, or a value out of range (0 to 65535
// unsigned, -32768 to 32767 signed), gives 0 and not translated.
#pragma once

#include <optional>
#include <string_view>

#include "platform/user.h"

namespace platform::user {

class DialogItems {
public:
    static std::optional<int> parse_int(std::string_view text, bool is_signed);
    static void set_int(HWND dialog, int id, UINT value, bool is_signed);
    static UINT get_int(HWND dialog, int id, BOOL* translated, bool is_signed);
    static void check_radio(HWND dialog, int first, int last, int check);
};

}  // namespace platform::user
