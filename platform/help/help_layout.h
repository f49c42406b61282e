// Laying out one help topic for a width: headings and paragraphs word-wrapped
// into lines, each word a piece with its rectangle, links numbered in reading
// order. Text is measured through a function so that the layout does not need
// a device context. It does not draw (HelpPage does).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/help/help_document.h"
#include "platform/types.h"

namespace platform::help {

struct HelpMetrics {
    // The width of a text in the body font (heading false) or the heading font.
    std::function<int(std::string_view, bool heading)> width;
    int body_height = 16;
    int heading_height = 20;
    int margin = 8;
};

struct HelpPiece {
    RECT rect{};
    std::string text;
    bool heading = false;
    int link = -1;  // the index into links(), -1 for plain text
};

class HelpLayout {
public:
    HelpLayout() = default;
    HelpLayout(const HelpTopic& topic, const HelpMetrics& metrics, int width);

    const std::vector<HelpPiece>& pieces() const { return pieces_; }
    // The target topic id of each link.
    const std::vector<std::string>& links() const { return links_; }
    int height() const { return height_; }
    // The link under a point of the laid-out page, or -1.
    int link_at(POINT page_point) const;
    // The first piece of a link.
    RECT link_rect(int link) const;

private:
    void block(const HelpBlock& b, const HelpMetrics& m, int width);
    void word(const std::string& text, int link, bool heading, const HelpMetrics& m, int width);
    void new_line(const HelpMetrics& m, bool heading);

    std::vector<HelpPiece> pieces_;
    std::vector<std::string> links_;
    int x_ = 0, y_ = 0;
    bool line_empty_ = true;
    int height_ = 0;
};

}  // namespace platform::help
