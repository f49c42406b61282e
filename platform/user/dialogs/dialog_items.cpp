/*
 * Converts between a control's text and a 16-bit number, and sets the checks of a range of
 * buttons. Reading goes from the control's text through a strict parser whose empty result becomes
 * 0 with the translated flag left FALSE. No state is kept between calls.
 */
#include "platform/user/dialogs/dialog_items.h"

#include <cstdio>

#include "platform/user/core/window_manager.h"

namespace platform::user {

std::optional<int> DialogItems::parse_int(std::string_view text, bool is_signed) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = is_signed && i < text.size() && text[i] == '-';
    if (negative) ++i;
    size_t digits = i;
    long value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        value = value * 10 + (text[i] - '0');
        // Checked after each digit, so value never passes 655359 before the return and a long run
        // of digits cannot overflow it.
        if (value > 65535) return std::nullopt;
        ++i;
    }
    // No digit was read: empty text, spaces alone or a lone minus sign.
    if (i == digits) return std::nullopt;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i != text.size()) return std::nullopt;
    if (negative) value = -value;
    // The sign is applied first, so "-32768" passes while "32768" is refused when signed.
    if (is_signed ? (value < -32768 || value > 32767) : value > 65535) return std::nullopt;
    return static_cast<int>(value);
}

void DialogItems::set_int(HWND dialog, int id, UINT value, bool is_signed) {
    char text[8];
    if (is_signed)
        std::snprintf(text, sizeof text, "%d", static_cast<int>(static_cast<int16_t>(value)));
    else
        std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(value));
    SetDlgItemText(dialog, id, text);
}

UINT DialogItems::get_int(HWND dialog, int id, BOOL* translated, bool is_signed) {
    // Cleared first so that both early returns report failure; the flag alone tells a field
    // holding "0" from an unreadable one.
    if (translated) *translated = FALSE;
    HWND control = GetDlgItem(dialog, id);
    if (!control) return 0;
    char text[64];
    GetWindowText(control, text, sizeof text);
    std::optional<int> value = parse_int(text, is_signed);
    if (!value) return 0;
    if (translated) *translated = TRUE;
    return static_cast<UINT>(*value);
}

void DialogItems::check_radio(HWND dialog, int first, int last, int check) {
    std::vector<HWND> controls = window_manager().windows().children_of(dialog);
    for (HWND c : controls) {
        int id = GetDlgCtrlID(c);
        // A check outside first to last clears the whole range.
        if (id >= first && id <= last) SendMessage(c, BM_SETCHECK, id == check ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

}  // namespace platform::user
