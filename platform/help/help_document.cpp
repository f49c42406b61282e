/*
 * Turns the text of a help file into topics made of headings, paragraphs and links. Parsing goes
 * line by line: each line either opens a topic, adds a heading, ends the current paragraph, is
 * skipped, or joins the paragraph being gathered. A finished paragraph is split into runs and
 * stored in the latest topic. Links are resolved only after the last line, so a link may name a
 * topic that comes later.
 */
#include "platform/help/help_document.h"

#include <cstdlib>

namespace platform::help {

namespace {

// Returns a view into the caller's text, not a copy. The carriage return goes only from the back,
// which is where splitting a CRLF file at '\n' leaves it.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// The next word of `text`, taken off its front.
std::string_view next_word(std::string_view& text) {
    text = trimmed(text);
    const std::size_t end = text.find_first_of(" \t");
    std::string_view word = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : trimmed(text.substr(end));
    return word;
}

// Reads "id [number] title". "intro 12 First steps" gives id intro, number 12 and title "First
// steps"; "intro 3rd step" keeps number -1 and title "3rd step", because the whole word must be a
// number.
HelpTopic topic_of(std::string_view header) {
    HelpTopic t;
    t.id = next_word(header);
    std::string_view rest = header;
    const std::string_view maybe_number = next_word(rest);
    char* end = nullptr;
    const std::string number(maybe_number);
    const long value = std::strtol(number.c_str(), &end, 10);
    // With no second word strtol also stops at the terminator, so the empty case needs its own
    // test.
    if (!number.empty() && end && *end == '\0') {
        t.number = value;
        header = rest;
    }
    t.title = trimmed(header);
    if (t.title.empty()) t.title = t.id;
    return t;
}

}  // namespace

// "See [[a|b]] now" gives three runs: "See ", a link to a showing b, and " now". An opening "[["
// with no "]]" after it stays in the text as written.
std::vector<HelpRun> parse_runs(std::string_view text) {
    std::vector<HelpRun> runs;
    while (!text.empty()) {
        const std::size_t open = text.find("[[");
        const std::size_t close = open == std::string_view::npos ? open : text.find("]]", open);
        if (close == std::string_view::npos) {
            runs.push_back({std::string(text), {}});
            break;
        }
        if (open > 0) runs.push_back({std::string(text.substr(0, open)), {}});
        const std::string_view inside = text.substr(open + 2, close - open - 2);
        const std::size_t bar = inside.find('|');
        HelpRun link;
        link.target = trimmed(inside.substr(0, bar));
        // Without a bar the text stays empty, which resolve_links later fills in.
        link.text = bar == std::string_view::npos ? std::string() : std::string(inside.substr(bar + 1));
        runs.push_back(std::move(link));
        text.remove_prefix(close + 2);
    }
    return runs;
}

std::optional<HelpDocument> HelpDocument::parse(std::string_view text) {
    HelpDocument doc;
    bool titled = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!titled) {
            line = trimmed(line);
            if (line.empty()) continue;
            if (line.substr(0, 6) != "TITLE:") return std::nullopt;
            doc.title_ = trimmed(line.substr(6));
            titled = true;
            continue;
        }
        doc.add_line(line);
    }
    // The text may end without a blank line, so the last paragraph is still pending here.
    doc.end_paragraph();
    if (doc.topics_.empty()) return std::nullopt;
    doc.resolve_links();
    return doc;
}

void HelpDocument::add_line(std::string_view raw) {
    const std::string_view line = trimmed(raw);
    // A comment line does not end the paragraph; the lines around it are joined.
    if (!line.empty() && line.front() == ';') return;
    if (line.substr(0, 7) == "#topic ") {
        // Must come before the new topic is added, or the pending paragraph would land in the
        // wrong topic.
        end_paragraph();
        topics_.push_back(topic_of(line.substr(7)));
        return;
    }
    if (topics_.empty()) return;
    if (line.substr(0, 2) == "= ") {
        end_paragraph();
        topics_.back().blocks.push_back({true, {{std::string(trimmed(line.substr(2))), {}}}});
        return;
    }
    if (line.empty()) {
        end_paragraph();
        return;
    }
    if (!paragraph_.empty()) paragraph_ += ' ';
    paragraph_ += line;
}

void HelpDocument::end_paragraph() {
    // Nothing is stored for an empty paragraph, so repeated blank lines leave no empty blocks.
    if (!paragraph_.empty() && !topics_.empty()) topics_.back().blocks.push_back({false, parse_runs(paragraph_)});
    paragraph_.clear();
}

// Links show their topic's title when they name no text, and links to topics
// that do not exist become plain text.
void HelpDocument::resolve_links() {
    for (HelpTopic& topic : topics_)
        for (HelpBlock& block : topic.blocks)
            for (HelpRun& run : block.runs) {
                if (run.target.empty()) continue;
                const int index = find_id(run.target);
                if (run.text.empty()) run.text = index >= 0 ? topics_[index].title : run.target;
                if (index < 0) run.target.clear();
            }
}

// The match is exact, and the first topic wins when ids repeat.
int HelpDocument::find_id(std::string_view id) const {
    for (std::size_t i = 0; i < topics_.size(); ++i)
        if (topics_[i].id == id) return static_cast<int>(i);
    return -1;
}

int HelpDocument::find_number(long number) const {
    for (std::size_t i = 0; i < topics_.size(); ++i)
        if (topics_[i].number == number) return static_cast<int>(i);
    return -1;
}

}  // namespace platform::help
