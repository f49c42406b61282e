// The text of an edit field with its selection: an anchor where the selection
// began and the caret where it ends (either may be the larger). Editing replaces
// the selection within a length limit; words are runs of non-blank characters.
// Pure data: no window, no drawing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::user {

class EditText {
public:
    const std::string& text() const { return text_; }
    size_t size() const { return text_.size(); }
    size_t anchor() const { return anchor_; }
    size_t caret() const { return caret_; }
    size_t start() const { return anchor_ < caret_ ? anchor_ : caret_; }
    size_t end() const { return anchor_ < caret_ ? caret_ : anchor_; }
    bool has_selection() const { return anchor_ != caret_; }
    std::string selected() const { return text_.substr(start(), end() - start()); }

    // Replaces everything; the caret goes to the start.
    void assign(std::string_view text);
    // Both ends are kept inside the text.
    void select(size_t anchor, size_t caret);
    // Moves the caret; with extend the anchor stays, else it follows.
    void move_caret(size_t pos, bool extend);
    // Replaces the selection with as much of `insert` as the limit leaves room
    // for; the caret ends after what went in. Returns how many characters went in.
    size_t replace_selection(std::string_view insert, size_t limit);
    // The room the limit leaves once the selection is replaced.
    size_t room(size_t limit) const;

    size_t word_start(size_t pos) const;  // start of the word at or before pos
    size_t word_end(size_t pos) const;    // end of the word at or after pos
    size_t previous_word(size_t pos) const;
    size_t next_word(size_t pos) const;

private:
    static bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    std::string text_;
    size_t anchor_ = 0;
    size_t caret_ = 0;
};

}  // namespace platform::user
