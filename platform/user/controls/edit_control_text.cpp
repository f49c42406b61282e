/*
 * Keeps the string, the anchor and the caret consistent: the functions that set either end clamp
 * it to the text or derive it from what was inserted, so neither passes the end. The word
 * functions only compute positions, which the caller hands back to select() or move_caret().
 */
#include "platform/user/controls/edit_control_text.h"

#include <algorithm>

namespace platform::user {

void EditText::assign(std::string_view text) {
    text_.assign(text);
    anchor_ = caret_ = 0;
}

void EditText::select(size_t anchor, size_t caret) {
    anchor_ = std::min(anchor, text_.size());
    caret_ = std::min(caret, text_.size());
}

void EditText::move_caret(size_t pos, bool extend) {
    caret_ = std::min(pos, text_.size());
    if (!extend) anchor_ = caret_;
}

size_t EditText::room(size_t limit) const {
    // The selection will go, so its length does not count: limit 10, size 9 and 3 selected leave
    // 4. Text already over the limit gives 0 instead of wrapping.
    size_t kept = text_.size() - (end() - start());
    return limit > kept ? limit - kept : 0;
}

size_t EditText::replace_selection(std::string_view insert, size_t limit) {
    size_t n = std::min(insert.size(), room(limit));
    size_t at = start();
    text_.replace(at, end() - at, insert.substr(0, n));
    anchor_ = caret_ = at + n;
    return n;
}

size_t EditText::word_start(size_t pos) const {
    pos = std::min(pos, text_.size());
    while (pos > 0 && !blank(text_[pos - 1])) --pos;
    return pos;
}

size_t EditText::word_end(size_t pos) const {
    pos = std::min(pos, text_.size());
    while (pos < text_.size() && !blank(text_[pos])) ++pos;
    return pos;
}

size_t EditText::previous_word(size_t pos) const {
    pos = std::min(pos, text_.size());
    while (pos > 0 && blank(text_[pos - 1])) --pos;
    return word_start(pos);
}

size_t EditText::next_word(size_t pos) const {
    pos = word_end(pos);
    while (pos < text_.size() && blank(text_[pos])) ++pos;
    return pos;
}

}  // namespace platform::user
