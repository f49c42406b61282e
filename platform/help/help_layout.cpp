/*
 * Word-wraps a topic's blocks into pieces for one width. The constructor does all the work: each
 * block feeds its words to word(), which places them at the running position x_, y_ and starts
 * lines through new_line(). The finished pieces then answer the link queries in the same
 * unscrolled page coordinates.
 */
#include "platform/help/help_layout.h"

namespace platform::help {

HelpLayout::HelpLayout(const HelpTopic& topic, const HelpMetrics& metrics, int width) {
    y_ = metrics.margin;
    for (const HelpBlock& b : topic.blocks) block(b, metrics, width);
    height_ = y_ + metrics.margin;
}

void HelpLayout::block(const HelpBlock& b, const HelpMetrics& m, int width) {
    x_ = m.margin;
    line_empty_ = true;
    for (const HelpRun& run : b.runs) {
        int link = -1;
        if (!run.target.empty()) {
            link = static_cast<int>(links_.size());
            links_.push_back(run.target);
        }
        std::size_t start = 0;
        while (start < run.text.size()) {
            std::size_t end = run.text.find(' ', start);
            if (end == std::string::npos) end = run.text.size();
            // A space that ends a run still separates it from the next run.
            if (end > start) word(run.text.substr(start, end - start), link, b.heading, m, width);
            // The gap moves x_ but makes no piece, and is dropped on an empty line so that the
            // line's first word sits at the margin.
            if (end < run.text.size() && !line_empty_) x_ += m.width(" ", b.heading);
            start = end + 1;
        }
    }
    new_line(m, b.heading);
    y_ += m.body_height / 2;
}

void HelpLayout::word(const std::string& text, int link, bool heading, const HelpMetrics& m, int width) {
    const int w = m.width(text, heading);
    // With width 200 and margin 8, a 50-pixel word at x 150 would end at 200, past 192, and wraps.
    // A word too wide for any line stays on the empty line it starts.
    if (!line_empty_ && x_ + w > width - m.margin) new_line(m, heading);
    const int h = heading ? m.heading_height : m.body_height;
    // The words of one link on one line are one piece: one underline, one focus rectangle.
    if (!line_empty_ && link >= 0 && !pieces_.empty() && pieces_.back().link == link && pieces_.back().rect.top == y_) {
        pieces_.back().text += " " + text;
        pieces_.back().rect.right = x_ + w;
    } else {
        pieces_.push_back({{x_, y_, x_ + w, y_ + h}, text, heading, link});
    }
    x_ += w;
    line_empty_ = false;
}

void HelpLayout::new_line(const HelpMetrics& m, bool heading) {
    if (!line_empty_) y_ += heading ? m.heading_height : m.body_height;
    x_ = m.margin;
    line_empty_ = true;
}

int HelpLayout::link_at(POINT p) const {
    for (const HelpPiece& piece : pieces_)
        if (piece.link >= 0 && p.x >= piece.rect.left && p.x < piece.rect.right && p.y >= piece.rect.top &&
            p.y < piece.rect.bottom)
            return piece.link;
    return -1;
}

// A link whose text holds no words has no piece, and gets an empty rectangle.
RECT HelpLayout::link_rect(int link) const {
    for (const HelpPiece& piece : pieces_)
        if (piece.link == link) return piece.rect;
    return {};
}

}  // namespace platform::help
