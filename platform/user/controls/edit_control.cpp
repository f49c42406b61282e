/*
 * Implements the edit field: text_ holds the characters, caret and selection, and w.text is kept
 * as a copy of it. Keys, characters, mouse and EM_* messages come in through handle() and end in
 * move(), which changes the caret, or in insert() and erase(), which change the text and finish in
 * changed(). Those paths then scroll, place the caret, invalidate and, for text, notify the
 * parent. Positions are byte offsets; point_of() and position_at() convert between them and client
 * pixels by measuring with the field's font. A line break is the pair "\r\n", which editing keeps
 * together.
 */
#include "platform/user/controls/edit_control.h"

#include <algorithm>

#include "platform/gdi.h"
#include "platform/kernel/codepage.h"
#include "platform/user/controls/control_colors.h"
#include "platform/user/core/control_proc.h"
#include "platform/user/core/window_manager.h"

namespace platform::user {

namespace {

// The high bit of GetKeyState says the key is down; the low bit is only its toggle state.
bool key_held(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }
// The halves are signed: during a captured drag the mouse can be left of the field, and 0xFFFB
// must become -5, not 65531.
POINT point_param(LPARAM l) { return {static_cast<int16_t>(LOWORD(l)), static_cast<int16_t>(HIWORD(l))}; }

// A DC on the field with its font, for measuring.
class MeasureDC {
public:
    // With font 0 the DC keeps its default font and old_ stays 0, so there is nothing to put back.
    MeasureDC(HWND hwnd, HFONT font) : hwnd_(hwnd), hdc_(GetDC(hwnd)) { old_ = font ? SelectObject(hdc_, font) : 0; }
    ~MeasureDC() {
        // The font must be out of the DC before the DC is released.
        if (old_) SelectObject(hdc_, old_);
        ReleaseDC(hwnd_, hdc_);
    }
    HDC hdc() const { return hdc_; }

private:
    HWND hwnd_;
    HDC hdc_;
    HGDIOBJ old_;
};

}  // namespace

WNDCLASS EditControl::window_class() {
    return WNDCLASS{CS_DBLCLKS, &control_proc<EditControl>, 0, 0, 0, 0, LoadCursor(0, IDC_IBEAM), 0, nullptr, "EDIT"};
}

EditControl::EditControl(Window& w, const CREATESTRUCT&) {
    text_.assign(w.text);
    // No font has been set yet, so the line height comes from the DC's default font until
    // font_changed() measures again.
    measure(w);
}

LRESULT EditControl::handle(Window& w, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND hwnd = w.handle;
    // Painting, font and focus messages are answered here and come back through paint(),
    // font_changed() and focus_changed().
    if (std::optional<LRESULT> r = basics_.handle(w, message, wParam, lParam, *this)) return *r;
    switch (message) {
        case WM_SETTEXT:
            set_text(w, reinterpret_cast<LPCSTR>(lParam));
            return TRUE;
        case WM_SIZE:
            // A new width changes how much of a single line fits, so first_ may have to move.
            scroll_to_caret(w);
            return 0;
        case WM_ENABLE:
            InvalidateRect(hwnd, nullptr, TRUE);
            return 0;
        case WM_GETDLGCODE:
            // Only a multiline field asks for all keys; a single-line one leaves Enter and Tab to
            // the dialog.
            return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS | (multiline(w) ? DLGC_WANTALLKEYS : 0);
        case WM_LBUTTONDOWN:
            mouse_down(w, lParam, false);
            return 0;
        case WM_LBUTTONDBLCLK:
            mouse_down(w, lParam, true);
            return 0;
        case WM_MOUSEMOVE:
            mouse_move(w, lParam);
            return 0;
        case WM_LBUTTONUP:
            // The capture is released only if a drag took it; a double click selects a word
            // without one.
            if (selecting_) ReleaseCapture();
            selecting_ = false;
            return 0;
        case WM_KEYDOWN:
            key_down(w, wParam);
            return 0;
        case WM_CHAR:
            character(w, static_cast<unsigned char>(wParam));
            return 0;
        case WM_COPY:
            copy();
            return 0;
        case WM_CUT:
            copy();
            // erase() refuses on a read-only field, so a cut there only copies.
            erase(w, true);
            return 0;
        case WM_PASTE:
            paste(w);
            return 0;
        case WM_CLEAR:
            erase(w, true);
            return 0;
        case EM_GETSEL:
            // Start and end are packed into 16 bits each, start in the low word.
            return MAKELONG(static_cast<WORD>(text_.start()), static_cast<WORD>(text_.end()));
        case EM_SETSEL:
            set_selection(w, lParam);
            return 0;
        case EM_REPLACESEL:
            insert(w, lParam ? reinterpret_cast<LPCSTR>(lParam) : "");
            return 0;
        case EM_LIMITTEXT:
            // A limit of 0 stands for 65535 characters. Text already in the field is not
            // shortened.
            limit_ = wParam ? wParam : 0xFFFF;
            return 0;
        case EM_GETMODIFY:
            return modified_;
        case EM_SETMODIFY:
            modified_ = wParam != 0;
            return 0;
        default:
            return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// ---- Input ----

void EditControl::key_down(Window& w, WPARAM key) {
    bool shift = key_held(VK_SHIFT), ctrl = key_held(VK_CONTROL);
    size_t caret = text_.caret();
    switch (key) {
        case VK_LEFT:
            if (ctrl)
                move(w, text_.previous_word(caret), shift);
            else if (text_.has_selection() && !shift)
                move(w, text_.start(), false);
            else
                move(w, caret > 0 ? caret - 1 - (caret > 1 && text_.text()[caret - 1] == '\n' ? 1 : 0) : 0, shift);
            break;
        case VK_RIGHT:
            if (ctrl)
                move(w, text_.next_word(caret), shift);
            else if (text_.has_selection() && !shift)
                move(w, text_.end(), false);
            else
                move(w, caret + (text_.text().compare(caret, 2, "\r\n") == 0 ? 2 : 1), shift);
            break;
        case VK_HOME:
            // A single-line field has no inner lines, so Home and End go to the ends of the text
            // even without Ctrl.
            move(w, ctrl || !multiline(w) ? 0 : line_start(caret), shift);
            break;
        case VK_END:
            move(w, ctrl || !multiline(w) ? text_.size() : line_end(caret), shift);
            break;
        case VK_UP:
            vertical(w, -1, shift);
            break;
        case VK_DOWN:
            vertical(w, 1, shift);
            break;
        case VK_DELETE:
            // Shift+Delete is the older form of cut.
            if (shift) copy();
            erase(w, true);
            break;
        case VK_INSERT:
            if (shift)
                paste(w);
            else if (ctrl)
                copy();
            break;
        case VK_TAB:
            // A multiline field takes every key, but Tab still leaves it.
            if (multiline(w) && w.parent) SendMessage(w.parent, WM_NEXTDLGCTL, shift ? 1 : 0, 0);
            break;
        default:
            break;
    }
}

// Takes what the keyboard driver has already turned into characters; Ctrl+C, Ctrl+V and Ctrl+X
// arrive here as control characters.
void EditControl::character(Window& w, unsigned char c) {
    switch (c) {
        case '\b':
            erase(w, false);
            return;
        case 0x03:
            copy();
            return;
        case 0x16:
            paste(w);
            return;
        case 0x18:
            copy();
            erase(w, true);
            return;
        case '\r':
            // Enter is stored as the full pair, which line_end(), the arrow keys and erase() rely
            // on.
            if (multiline(w)) insert(w, "\r\n");
            return;
        default:
            break;
    }
    // Other control characters, Tab among them, are dropped and never enter the text.
    if (c < ' ') return;
    if (w.style & ES_UPPERCASE) c = kernel::ansi_upper(c);
    if (w.style & ES_LOWERCASE) c = kernel::ansi_lower(c);
    insert(w, std::string(1, static_cast<char>(c)));
}

void EditControl::mouse_down(Window& w, LPARAM lParam, bool double_click) {
    // The focus comes first, so that the caret exists by the time the code below places it.
    if (GetFocus() != w.handle) SetFocus(w.handle);
    size_t pos = position_at(w, point_param(lParam));
    if (double_click) {
        text_.select(text_.word_start(pos), text_.word_end(pos));
        show_caret_position(w);
        InvalidateRect(w.handle, nullptr, FALSE);
        return;
    }
    // Shift and a press extend the selection from the old anchor; a plain press starts a new one,
    // which mouse_move() then extends.
    move(w, pos, key_held(VK_SHIFT));
    selecting_ = true;
    SetCapture(w.handle);
}

void EditControl::mouse_move(Window& w, LPARAM lParam) {
    if (!selecting_) return;
    POINT p = point_param(lParam);
    size_t pos = position_at(w, p);
    // Dragging past either edge pulls the text along one character at a time.
    if (!multiline(w) && p.x < kMargin && first_ > 0) pos = first_ - 1;
    // Past the right edge position_at() already returns offsets beyond the visible part, and
    // scroll_to_caret() brings them into view.
    move(w, pos, true);
}

// The common path for caret moves. With extend the anchor stays and the selection grows or
// shrinks; otherwise it collapses to pos.
void EditControl::move(Window& w, size_t pos, bool extend) {
    size_t anchor = text_.anchor(), caret = text_.caret();
    text_.move_caret(pos, extend);
    // Nothing moved, so no scroll or repaint; a drag sends many moves within one character.
    if (anchor == text_.anchor() && caret == text_.caret()) return;
    scroll_to_caret(w);
    show_caret_position(w);
    InvalidateRect(w.handle, nullptr, FALSE);
}

void EditControl::vertical(Window& w, int lines, bool extend) {
    if (!multiline(w)) return;
    // Goes through pixels: the caret's point is shifted by whole lines and turned back into an
    // offset, which lands near the same x even where characters differ in width.
    POINT p = point_of(w, text_.caret());
    p.y += lines * line_height_;
    // Up from the first line stays in it.
    if (p.y < text_top(w)) p.y = text_top(w);
    move(w, position_at(w, p), extend);
}

// ---- Editing ----

// Inserts in place of the selection what the limit (and, without
// ES_AUTOHSCROLL, the field's width) leaves room for; EN_MAXTEXT when some did
// not fit.
bool EditControl::insert(Window& w, std::string text) {
    // Typing, pasting and EM_REPLACESEL all pass here, so this check covers them; WM_SETTEXT does
    // not and still works on a read-only field.
    if (w.style & ES_READONLY) return false;
    if (!multiline(w))
        text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }), text.end());
    // Counted after the line breaks are removed but before the width cuts anything, so only
    // characters that lacked room lead to EN_MAXTEXT.
    size_t want = text.size();
    if (!multiline(w) && !(w.style & ES_AUTOHSCROLL)) {
        // The text as it will be without the selection that the insertion replaces.
        std::string kept = text_.text().substr(0, text_.start()) + text_.text().substr(text_.end());
        // Drops characters from the end until the whole line fits. With room for five equally wide
        // characters and four present, inserting "xyz" tries three, then two, then keeps "x"; one
        // of three was put, so EN_MAXTEXT follows.
        while (!text.empty()) {
            std::string whole = kept;
            whole.insert(text_.start(), text);
            if (text_width(w, whole) <= visible_width(w)) break;
            text.pop_back();
        }
    }
    size_t before = text_.size();
    bool had_selection = text_.has_selection();
    size_t put = text_.replace_selection(text, limit_);
    if (put < want) notify(w, EN_MAXTEXT);
    // Inserting nothing with nothing selected changes nothing and sends no EN_CHANGE.
    if (put > 0 || had_selection || before != text_.size()) changed(w);
    return put == want;
}

void EditControl::erase(Window& w, bool forward) {
    if (w.style & ES_READONLY) return;
    // An existing selection is removed whichever key was pressed. Otherwise one character, or a
    // whole "\r\n", is selected first, so that both cases end in the same replacement; at the end
    // of the text going forward, or at the start going back, nothing happens.
    if (!text_.has_selection()) {
        size_t c = text_.caret();
        bool pair_after = text_.text().compare(c, 2, "\r\n") == 0;
        bool pair_before = c >= 2 && text_.text().compare(c - 2, 2, "\r\n") == 0;
        if (forward && c < text_.size())
            text_.select(c, c + (pair_after ? 2 : 1));
        else if (!forward && c > 0)
            text_.select(c, c - (pair_before ? 2 : 1));
        else
            return;
    }
    text_.replace_selection("", limit_);
    changed(w);
}

void EditControl::copy() const {
    // Without a selection the clipboard keeps what it had.
    if (text_.has_selection()) SetClipboardText(text_.selected().c_str());
}

void EditControl::paste(Window& w) {
    // Room for as many characters as the field may hold plus the terminating zero: a limit of 10
    // gives 11 bytes.
    std::string buffer(static_cast<size_t>(std::max<size_t>(limit_, 1)) + 1, '\0');
    int n = GetClipboardText(buffer.data(), static_cast<int>(buffer.size()));
    buffer.resize(static_cast<size_t>(std::max(n, 0)));
    // An empty or failed read must not reach insert(), which would replace the selection with
    // nothing.
    if (!buffer.empty()) insert(w, buffer);
}

void EditControl::set_text(Window& w, LPCSTR text) {
    // A null pointer empties the field.
    text_.assign(text ? text : "");
    // The old text is moved out so that the note can point to it; it lives until the end of this
    // method, and the note goes out only for a real difference.
    std::string old = std::move(w.text);
    w.text = text_.text();
    if (w.text != old) note_window(WindowNote{WindowChange::Text, w.handle, -1, false, 0, &old, -1});
    first_ = 0;
    // Text set by the program does not count as the user's edit, unlike in changed().
    modified_ = false;
    show_caret_position(w);
    InvalidateRect(w.handle, nullptr, FALSE);
    notify(w, EN_UPDATE);
    notify(w, EN_CHANGE);
}

void EditControl::set_selection(Window& w, LPARAM lParam) {
    WORD start = LOWORD(lParam), end = HIWORD(lParam);
    // An end of 0xFFFF means the end of the text, so start 0 with end 0xFFFF selects everything. A
    // start of 0xFFFF drops the selection and leaves the caret in place.
    size_t e = end == 0xFFFF ? text_.size() : end;
    if (start == 0xFFFF)
        text_.select(text_.caret(), text_.caret());
    else
        text_.select(start, e);
    scroll_to_caret(w);
    show_caret_position(w);
    InvalidateRect(w.handle, nullptr, FALSE);
}

// Runs after each edit of text_: it copies the text to w.text before anyone is told, so that
// listeners and the parent read the new text.
void EditControl::changed(Window& w) {
    std::string old = std::move(w.text);
    w.text = text_.text();
    if (w.text != old) note_window(WindowNote{WindowChange::Text, w.handle, -1, false, 0, &old, -1});
    modified_ = true;
    // Scrolling comes before placing the caret, because the caret's x depends on first_.
    scroll_to_caret(w);
    show_caret_position(w);
    InvalidateRect(w.handle, nullptr, FALSE);
    notify(w, EN_UPDATE);
    notify(w, EN_CHANGE);
}

void EditControl::notify(Window& w, WORD code) const {
    if (w.parent) SendMessage(w.parent, WM_COMMAND, w.id, MAKELPARAM(w.handle, code));
}

// ---- Display ----

void EditControl::font_changed(Window& w, bool redraw) {
    // Measured first, since the caret made below takes its height from line_height_.
    measure(w);
    if (basics_.focused()) {
        CreateCaret(w.handle, 0, 1, line_height_);
        show_caret_position(w);
        ShowCaret(w.handle);
    }
    if (redraw) InvalidateRect(w.handle, nullptr, TRUE);
}

void EditControl::focus_changed(Window& w, bool focused) {
    if (focused) {
        // The caret exists only while the field has the focus. It is created, placed and then
        // shown, so it does not appear at an old position.
        CreateCaret(w.handle, 0, 1, line_height_);
        show_caret_position(w);
        ShowCaret(w.handle);
    } else {
        if (selecting_) ReleaseCapture();  // a drag ends with the focus
        selecting_ = false;
        DestroyCaret();
    }
    InvalidateRect(w.handle, nullptr, FALSE);
    notify(w, focused ? EN_SETFOCUS : EN_KILLFOCUS);
}

void EditControl::measure(Window& w) {
    MeasureDC dc(w.handle, basics_.font());
    TEXTMETRIC tm{};
    GetTextMetrics(dc.hdc(), &tm);
    // Never 0, as position_at() divides by it and paint() steps by it.
    line_height_ = tm.tmHeight > 0 ? tm.tmHeight : 1;
}

int EditControl::visible_width(const Window& w) const {
    RECT r;
    GetClientRect(w.handle, &r);
    // The client width less the margin on both sides, 0 for a field narrower than that.
    return std::max(0, r.right - 2 * kMargin);
}

// A single line sits in the middle of the field; lines start at the top.
int EditControl::text_top(const Window& w) const {
    if (multiline(w)) return 1;
    RECT r;
    GetClientRect(w.handle, &r);
    // A client height of 24 and a line height of 16 put the text at 4.
    return std::max(0, (r.bottom - line_height_) / 2);
}

std::string EditControl::shown(size_t from, size_t to, const Window& w) const {
    std::string s = text_.text().substr(from, to - from);
    // One asterisk per character keeps offsets valid, and widths are measured on the asterisks
    // that are drawn.
    if (w.style & ES_PASSWORD) s.assign(s.size(), '*');
    return s;
}

int EditControl::width_of(const Window& w, size_t from, size_t to) const {
    // An empty or reversed range is 0 wide, which point_of() depends on.
    return to <= from ? 0 : text_width(w, shown(from, to, w));
}

int EditControl::text_width(const Window& w, const std::string& s) const {
    MeasureDC dc(w.handle, basics_.font());
    SIZE size{};
    GetTextExtentPoint(dc.hdc(), s.c_str(), static_cast<int>(s.size()), &size);
    return size.cx;
}

size_t EditControl::line_start(size_t pos) const {
    // The search begins before pos, so a position at a line's start stays there: in "ab\r\ncd",
    // both 4 and 5 give 4. Position 0 is taken apart because pos - 1 would wrap around.
    size_t nl = pos == 0 ? std::string::npos : text_.text().rfind('\n', pos - 1);
    return nl == std::string::npos ? 0 : nl + 1;
}

size_t EditControl::line_end(size_t pos) const {
    // Stops before the '\r', so neither half of the pair is drawn or measured.
    size_t cr = text_.text().find('\r', pos);
    return cr == std::string::npos ? text_.size() : cr;
}

POINT EditControl::point_of(const Window& w, size_t pos) const {
    // A position left of first_ is scrolled out, and its x lies before the margin by the width in
    // between.
    if (!multiline(w))
        return {kMargin + width_of(w, first_, pos) - (pos < first_ ? width_of(w, pos, first_) : 0), text_top(w)};
    // The line number is the count of '\n' before pos.
    int line = static_cast<int>(std::count(text_.text().begin(), text_.text().begin() + static_cast<long>(pos), '\n'));
    return {kMargin + width_of(w, line_start(pos), pos), text_top(w) + line * line_height_};
}

// The character boundary nearest to a client point.
size_t EditControl::position_at(const Window& w, POINT p) const {
    size_t from = first_, to = text_.size();
    if (multiline(w)) {
        int line = std::max(0, (p.y - text_top(w)) / std::max(1, line_height_));
        from = 0;
        for (int i = 0; i < line; ++i) {
            size_t nl = text_.text().find('\n', from);
            if (nl == std::string::npos) break;
            from = nl + 1;
        }
        to = line_end(from);
    }
    int x = p.x - kMargin;
    if (x <= 0) return from;
    for (size_t i = from; i < to; ++i) {
        int left = width_of(w, from, i), right = width_of(w, from, i + 1);
        // The middle of the character decides: one spanning 0 to 7 has its middle at 4, so x = 3
        // gives the offset before it and x = 4 the one after.
        if (x < (left + right + 1) / 2) return i;
    }
    return to;
}

// With ES_AUTOHSCROLL the line slides so that the caret stays inside the field.
void EditControl::scroll_to_caret(Window& w) {
    if (multiline(w)) return;
    size_t caret = text_.caret();
    size_t old = first_;
    // A caret left of the view becomes the first character shown; one too far right pushes first_
    // on until the text between them fits.
    if (caret < first_) first_ = caret;
    int room = visible_width(w);
    while (first_ < caret && width_of(w, first_, caret) > room) ++first_;
    if (!(w.style & ES_AUTOHSCROLL)) first_ = 0;
    if (first_ != old) InvalidateRect(w.handle, nullptr, FALSE);
}

void EditControl::show_caret_position(Window& w) {
    // Another window may own the caret when this field lacks the focus.
    if (!basics_.focused()) return;
    POINT p = point_of(w, text_.caret());
    SetCaretPos(p.x, p.y);
}

void EditControl::paint(Window& w, HDC hdc, const RECT&) {
    RECT r;
    GetClientRect(w.handle, &r);
    // Sets the DC's colours as well as returning the brush, so the grey for a disabled field must
    // be set after it.
    HBRUSH brush = control_colors(w.handle, hdc, CTLCOLOR_EDIT);
    FillRect(hdc, &r, brush);
    if (!IsWindowEnabled(w.handle)) SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    HGDIOBJ old = basics_.font() ? SelectObject(hdc, basics_.font()) : 0;
    SetBkMode(hdc, TRANSPARENT);
    if (!multiline(w)) {
        paint_line(w, hdc, first_, text_.size(), text_top(w));
    } else {
        int y = text_top(w);
        // Each pass draws one line and continues after its '\n'. Empty text, or text ending in a
        // break, still gets a last empty line.
        for (size_t from = 0;; y += line_height_) {
            paint_line(w, hdc, from, line_end(from), y);
            size_t nl = text_.text().find('\n', from);
            if (nl == std::string::npos) break;
            from = nl + 1;
        }
    }
    if (old) SelectObject(hdc, old);
}

// Plain text in the DC's colours, the selection in the highlight colours while
// the field has the focus (or always with ES_NOHIDESEL).
void EditControl::paint_line(Window& w, HDC hdc, size_t from, size_t to, int y) {
    bool show_selection = text_.has_selection() && (basics_.focused() || (w.style & ES_NOHIDESEL));
    // Splits the line into before, inside and after. For a line from 0 to 5 and a selection from 3
    // to 9, s is 3 and e is 5. With no selection to show, both are the line's end and all of it
    // falls in the first part.
    size_t s = show_selection ? std::clamp(text_.start(), from, to) : to;
    size_t e = show_selection ? std::clamp(text_.end(), from, to) : to;
    int x = kMargin;
    std::string before = shown(from, s, w), inside = shown(s, e, w), after = shown(e, to, w);
    TextOut(hdc, x, y, before.c_str(), static_cast<int>(before.size()));
    x += width_of(w, from, s);
    if (!inside.empty()) {
        COLORREF text = SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        COLORREF back = SetBkColor(hdc, GetSysColor(COLOR_HIGHLIGHT));
        int width = width_of(w, s, e);
        RECT box{x, y, x + width, y + line_height_};
        // The opaque box fills the highlight over the full line height, since the background mode
        // is transparent.
        ExtTextOut(hdc, x, y, ETO_OPAQUE, &box, inside.c_str(), static_cast<UINT>(inside.size()), nullptr);
        // The plain colours return before the rest of the line is drawn.
        SetTextColor(hdc, text);
        SetBkColor(hdc, back);
        x += width;
    }
    TextOut(hdc, x, y, after.c_str(), static_cast<int>(after.size()));
}

}  // namespace platform::user
