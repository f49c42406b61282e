// A help file read into memory: its title and its topics, each a list of
// headings and paragraphs made of text and links. The format, simple to write
// by hand, is described in help_file_format.md. It does not read files or draw.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::help {

struct HelpRun {
    std::string text;
    std::string target;  // a linked topic's id; empty for plain text
};

struct HelpBlock {
    bool heading = false;
    std::vector<HelpRun> runs;
};

struct HelpTopic {
    std::string id;
    long number = -1;  // -1 when the topic has none
    std::string title;
    std::vector<HelpBlock> blocks;
};

class HelpDocument {
public:
    // nullopt when the text has no TITLE line or no topic.
    static std::optional<HelpDocument> parse(std::string_view text);

    const std::string& title() const { return title_; }
    const std::vector<HelpTopic>& topics() const { return topics_; }
    // The topic's index, or -1.
    int find_id(std::string_view id) const;
    int find_number(long number) const;

private:
    void add_line(std::string_view line);
    void end_paragraph();
    void resolve_links();

    std::string title_;
    std::vector<HelpTopic> topics_;
    std::string paragraph_;  // the paragraph being read
};

// The runs of one paragraph's text: plain text and [[id|text]] links.
std::vector<HelpRun> parse_runs(std::string_view text);

}  // namespace platform::help
