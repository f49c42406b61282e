// Reading help files: the title, topics with ids, numbers and titles,
// headings and paragraphs, links and what is not a help file.
#include <gtest/gtest.h>

#include "platform/help/help_document.h"
#include "platform/help/help_layout.h"

using namespace platform::help;

namespace {

// Small help texts are parsed and laid out, and the results are flattened into strings so that a
// whole block or page can be compared at once. A heading gets a leading "= " and a link becomes
// <target:text>, while a run with no target stays bare, which shows whether a link was resolved.
// The layout tests use made-up font metrics, so the positions can be worked out by hand.
std::string flatten(const HelpBlock& b) {
    std::string out = b.heading ? "= " : "";
    for (const HelpRun& r : b.runs) out += r.target.empty() ? r.text : "<" + r.target + ":" + r.text + ">";
    return out;
}

}  // namespace

TEST(HelpDocument, TopicsHeadingsParagraphsAndLinks) {
    // A single line break joins lines into one paragraph and a blank line starts a new one.
    // Comments, CRLF endings and spaces around the title must leave no trace.
    const auto doc = HelpDocument::parse(
        "\n  TITLE:  My Help \r\n; a comment\n#topic first Start here\n= Welcome\nOne line\r\njoined with [[second]] "
        "and\n\n"
        "[[second|the next]] [[missing|gone]].\n#topic second 42 The Second\nText.\n");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->title(), "My Help");
    ASSERT_EQ(doc->topics().size(), 2u);
    const HelpTopic& first = doc->topics()[0];
    EXPECT_EQ(first.id, "first");
    EXPECT_EQ(first.number, -1);
    EXPECT_EQ(first.title, "Start here");
    ASSERT_EQ(first.blocks.size(), 3u);
    EXPECT_EQ(flatten(first.blocks[0]), "= Welcome");
    // A link without its own text takes the title of its target, even though that topic comes
    // later in the file.
    EXPECT_EQ(flatten(first.blocks[1]), "One line joined with <second:The Second> and");
    EXPECT_EQ(flatten(first.blocks[2]), "<second:the next> gone.");
    EXPECT_EQ(doc->topics()[1].number, 42);
    EXPECT_EQ(doc->topics()[1].title, "The Second");
    EXPECT_EQ(doc->find_number(42), 1);
    EXPECT_EQ(doc->find_number(7), -1);
    EXPECT_EQ(doc->find_id("second"), 1);
}

TEST(HelpDocument, TextsThatAreNotHelpFiles) {
    // In turn: nothing at all, a topic without a title, a title without topics, and text ahead of
    // the title.
    for (const char* text :
         {"", "#topic a A\ntext\n", "TITLE: No topics\njust text\n", "Hello\nTITLE: late\n#topic a A\n"})
        EXPECT_FALSE(HelpDocument::parse(text)) << text;
    EXPECT_EQ(parse_runs("open [[a|b").size(), 1u);  // an unclosed link is text
}

// Words wrap at the width; a word wider than the line stands alone on it.
TEST(HelpLayout, WrapsWordsAndNumbersLinks) {
    const auto doc = HelpDocument::parse("TITLE: T\n#topic a A\n= Head\naa bb [[a|cc dd]] ee\n");
    ASSERT_TRUE(doc);
    HelpMetrics m;
    m.width = [](std::string_view text, bool heading) { return static_cast<int>(text.size()) * (heading ? 12 : 10); };
    m.body_height = 10;
    m.heading_height = 14;
    m.margin = 5;
    const HelpLayout layout(doc->topics()[0], m, 5 + 80 + 5);  // room for 8 characters
    std::vector<std::string> placed;
    for (const HelpPiece& p : layout.pieces())
        placed.push_back(p.text + "@" + std::to_string(p.rect.left) + "," + std::to_string(p.rect.top) +
                         (p.link >= 0 ? "#" + std::to_string(p.link) : ""));
    // "cc" starts at 5 + 60 = 65 and ends at 85, within the limit of 85. "dd" would end at 115, so
    // it wraps to the next line as a second piece of link 0.
    EXPECT_EQ(placed,
              (std::vector<std::string>{"Head@5,5", "aa@5,24", "bb@35,24", "cc@65,24#0", "dd@5,34#0", "ee@35,34"}));
    EXPECT_EQ(layout.links(), std::vector<std::string>{"a"});
    EXPECT_EQ(layout.link_at({70, 28}), 0);
    EXPECT_EQ(layout.link_at({40, 28}), -1);
    EXPECT_EQ(layout.height(), 34 + 10 + 5 + 5);
    // On one line, a link's words are one piece.
    std::vector<std::string> wide;
    const HelpLayout wide_layout(doc->topics()[0], m, 400);
    for (const HelpPiece& p : wide_layout.pieces()) wide.push_back(p.text);
    EXPECT_EQ(wide, (std::vector<std::string>{"Head", "aa", "bb", "cc dd", "ee"}));
}
