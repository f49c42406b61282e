// The EDIT class: a single-line field (ES_MULTILINE gives plain lines split at
// CR LF, without wrapping or scrolling). A caret, a selection made with the mouse
// (click, drag, double-click for a word) or the keyboard (Shift with the arrows,
// Home and End), Backspace and Delete, the clipboard (Ctrl+C/X/V, Shift+Del,
// Shift+Ins, Ctrl+Ins, WM_COPY/WM_CUT/WM_PASTE/WM_CLEAR), a text limit
// (EM_LIMITTEXT, 30000 by default), case styles, and horizontal scrolling with
// the caret when ES_AUTOHSCROLL (without it, text stops at the field's width).
// It tells its parent EN_SETFOCUS, EN_KILLFOCUS, EN_UPDATE, EN_CHANGE and
// EN_MAXTEXT. EM_SETSEL takes MAKELONG(start, end): an end of 0xFFFF is the end
// of the text, a start of 0xFFFF removes the selection. ES_OEMCONVERT keeps the
// characters as typed: every character of the ANSI code page that the field
// accepts has an OEM counterpart that converts back to itself.
#pragma once

#include <string>

#include "platform/user.h"
#include "platform/user/controls/control_basics.h"
#include "platform/user/controls/edit_control_text.h"
#include "platform/user/core/window.h"

namespace platform::user {

class EditControl : public WindowData, public ControlBasics::Control {
public:
    static constexpr size_t kDefaultLimit = 30000;
    static constexpr int kMargin = 2;

    static WNDCLASS window_class();
    // The text starts as the window's name; the line height is measured.
    EditControl(Window& w, const CREATESTRUCT&);
    // Every message, through control_proc.
    LRESULT handle(Window& w, UINT message, WPARAM wParam, LPARAM lParam);

private:
    // Input
    void key_down(Window& w, WPARAM key);
    void character(Window& w, unsigned char c);
    void mouse_down(Window& w, LPARAM lParam, bool double_click);
    void mouse_move(Window& w, LPARAM lParam);
    void move(Window& w, size_t pos, bool extend);
    void vertical(Window& w, int lines, bool extend);

    // Editing
    bool insert(Window& w, std::string text);
    void erase(Window& w, bool forward);
    void copy() const;
    void paste(Window& w);
    void set_text(Window& w, LPCSTR text);
    void set_selection(Window& w, LPARAM lParam);
    void changed(Window& w);
    void notify(Window& w, WORD code) const;

    // Display
    void paint(Window& w, HDC hdc, const RECT& update) override;
    void font_changed(Window& w, bool redraw) override;
    void focus_changed(Window& w, bool focused) override;
    void paint_line(Window& w, HDC hdc, size_t from, size_t to, int y);
    void measure(Window& w);
    void show_caret_position(Window& w);
    void scroll_to_caret(Window& w);
    std::string shown(size_t from, size_t to, const Window& w) const;
    int width_of(const Window& w, size_t from, size_t to) const;
    int text_width(const Window& w, const std::string& s) const;
    POINT point_of(const Window& w, size_t pos) const;
    size_t position_at(const Window& w, POINT p) const;
    size_t line_start(size_t pos) const;
    size_t line_end(size_t pos) const;
    bool multiline(const Window& w) const { return (w.style & ES_MULTILINE) != 0; }
    int text_top(const Window& w) const;
    int visible_width(const Window& w) const;

    EditText text_;
    size_t limit_ = kDefaultLimit;
    size_t first_ = 0;  // the first character shown of a single line
    ControlBasics basics_{{.font = true, .focus = true}};
    int line_height_ = 0;
    bool selecting_ = false;  // the mouse button is down in it
    bool modified_ = false;
};

}  // namespace platform::user
