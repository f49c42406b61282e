/*
 * Lays out a block of text in a rectangle and hands the finished lines to TextPainter. The text
 * passes through fixed stages: tabs become spaces, '&' prefixes are removed, the rest is split
 * into lines, and these are measured or drawn. The position of the underlined character is found
 * before splitting, so every piece carries its start offset to map that position back to a line.
 */
#include "platform/gdi/text_layout.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/font_object.h"
#include "platform/gdi/text_painter.h"

namespace platform::gdi {

namespace {

int width_of(const DeviceContext& dc, const std::string& s) {
    return s.empty() ? 0 : dc.font().font().text_width(s.data(), static_cast<int>(s.size()));
}

std::string expand_tabs(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c != '\t') {
            out += c;
            continue;
        }
        // Adds at least one space, then fills up to a multiple of 8: after "ab" a tab adds 6
        // spaces, after 8 characters it adds 8.
        do out += ' ';
        while (out.size() % 8 != 0);
    }
    return out;
}

// Breaks one paragraph at spaces so each line fits `width`; a word wider than
// the rectangle stays whole on its own line.
template <class Piece>
void wrap(const DeviceContext& dc, const std::string& paragraph, size_t base, int width, std::vector<Piece>& lines) {
    std::string line;
    size_t line_start = 0, pos = 0;
    while (pos < paragraph.size()) {
        const size_t space = paragraph.find(' ', pos);
        const size_t end = space == std::string::npos ? paragraph.size() : space;
        const std::string word = paragraph.substr(pos, end - pos);
        const std::string candidate = line.empty() ? word : line + " " + word;
        // The test for an empty line lets a word that is too wide stand alone; otherwise an empty
        // line would be pushed before it.
        if (!line.empty() && width_of(dc, candidate) > width) {
            lines.push_back({base + line_start, line});
            line = word;
            line_start = pos;
        } else {
            line = candidate;
        }
        pos = end + 1;
    }
    // Pushed even when empty, so a blank paragraph still takes up a line.
    lines.push_back({base + line_start, line});
}

}  // namespace

TextLayout::Line TextLayout::strip_prefixes(const std::string& text, UINT format) {
    Line line;
    if (format & DT_NOPREFIX) {
        line.text = text;
        return line;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            line.text += text[i];
            continue;
        }
        if (i + 1 >= text.size()) break;  // a trailing '&' marks nothing
        // The first single '&' wins and later ones are just removed. "A&&B &File" gives "A&B File"
        // with mnemonic 4.
        if (text[i + 1] != '&' && line.mnemonic < 0) line.mnemonic = static_cast<int>(line.text.size());
        // Copies the character after the '&' and steps past it, so the second '&' of a pair is not
        // taken for a new prefix.
        line.text += text[++i];
    }
    return line;
}

std::vector<TextLayout::Piece> TextLayout::split(const DeviceContext& dc, const std::string& text, int width,
                                                 UINT format) {
    std::vector<Piece> lines;
    if (format & DT_SINGLELINE) {
        lines.push_back({0, text});
        return lines;
    }
    size_t pos = 0;
    while (true) {
        const size_t brk = text.find_first_of("\r\n", pos);
        const std::string paragraph = text.substr(pos, brk == std::string::npos ? std::string::npos : brk - pos);
        if (format & DT_WORDBREAK)
            wrap(dc, paragraph, pos, width, lines);
        else
            lines.push_back({pos, paragraph});
        if (brk == std::string::npos) break;
        pos = brk + 1;
        // CR LF counts as one break: in "ab\r\ncd" the second piece starts at 4.
        if (text[brk] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
        // A break at the very end adds no empty last line, whereas an empty text still yields one
        // line.
        if (pos >= text.size()) break;
    }
    return lines;
}

int TextLayout::draw(DeviceContext& dc, const char* text, int count, RECT& rect, UINT format) {
    // A negative count means the text is null-terminated; a null text becomes an empty string.
    std::string source(text ? text : "", text ? (count < 0 ? std::strlen(text) : static_cast<size_t>(count)) : 0);
    if (format & DT_EXPANDTABS) source = expand_tabs(source);
    const int line_height = dc.font().font().metrics().height;
    const int box_width = rect.right - rect.left;
    std::vector<Line> lines;
    // Prefixes go before splitting so that widths are of what is drawn.
    const Line whole = strip_prefixes(source, format);
    for (const Piece& piece : split(dc, whole.text, box_width, format)) {
        Line line{piece.text, -1};
        const int start = static_cast<int>(piece.start);
        // Turns the index in the whole text into one in this line. A piece starting at 4 with
        // mnemonic 6 underlines its character 2.
        if (whole.mnemonic >= start && whole.mnemonic < start + static_cast<int>(piece.text.size()))
            line.mnemonic = whole.mnemonic - start;
        lines.push_back(line);
    }
    const int height = line_height * static_cast<int>(lines.size());
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const Line& line : lines) widest = std::max(widest, width_of(dc, line.text));
        // Left and top stay fixed while the rectangle shrinks or grows to the widest line and the
        // full height.
        rect.right = rect.left + widest;
        rect.bottom = rect.top + height;
        return height;
    }
    int y = rect.top;
    // Vertical alignment applies to DT_SINGLELINE alone; otherwise the lines start at the top.
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER)
            y = rect.top + (rect.bottom - rect.top - line_height) / 2;
        else if (format & DT_BOTTOM)
            y = rect.bottom - line_height;
    }
    const UINT clip = (format & DT_NOCLIP) ? 0 : ETO_CLIPPED;
    for (const Line& line : lines) {
        const int w = width_of(dc, line.text);
        int x = rect.left;
        if (format & DT_CENTER)
            x = rect.left + (box_width - w) / 2;
        else if (format & DT_RIGHT)
            x = rect.right - w;
        TextPainter::ext_text_out(dc, x, y, clip, &rect, line.text.data(), static_cast<int>(line.text.size()), nullptr);
        if (line.mnemonic >= 0) TextPainter::underline(dc, x, y, line.text.data(), line.mnemonic, line.mnemonic + 1);
        y += line_height;
    }
    return height;
}

}  // namespace platform::gdi
