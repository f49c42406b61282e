/*
 * Keeps a book with one entry per mount key and hands out letters from it. text() writes the book
 * as a header line, a run line and then lines of letter, last run and escaped key, and parse()
 * reads that form back, refusing the whole text on any error. assign() raises the run counter and
 * stamps the entries it finds or adds, which is how present mounts are told from gone ones.
 * Letters and keys are unique in the book, and C: stays out of it.
 */
#include "platform/dos/drive_letters.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace platform::dos {

namespace {

// parse() demands this exact line first, so changing it makes existing files count as damaged.
constexpr std::string_view kHeader = "sonatine drive letters 1";
// Letters are numbered from A: = 0, so this is C:. Both parse() and free_letter() mark it as used
// to keep it out of the book.
constexpr int kRootLetter = 2;

// Keys are kept one a line: '%' and a line break are written as %25 and %0A.
std::string escape_key(std::string_view key) {
    std::string out;
    for (char c : key) {
        if (c == '%')
            out += "%25";
        else if (c == '\n')
            out += "%0A";
        else
            out += c;
    }
    return out;
}

std::optional<std::string> unescape_key(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // At the end of the text this is shorter than two characters, matches neither code and is
        // refused, so a cut-off escape is not taken for a key.
        const std::string_view code = text.substr(i + 1, 2);
        if (code == "25")
            out += '%';
        else if (code == "0A")
            out += '\n';
        else
            return std::nullopt;
        i += 2;
    }
    return out;
}

std::optional<unsigned long> parse_number(std::string_view text) {
    unsigned long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole field: "12x" is refused, not read as 12.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// The next space-separated field of a line, taken off its front.
std::string_view take_field(std::string_view& line) {
    const std::size_t space = line.find(' ');
    const std::string_view field = line.substr(0, space);
    line = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    return field;
}

}  // namespace

std::optional<DriveLetters> DriveLetters::parse(std::string_view text) {
    DriveLetters book;
    std::array<bool, 26> used{};
    used[kRootLetter] = true;
    bool header = false, run = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // text() ends each line with a line break, so a last line without one means that the end
        // is missing.
        if (end == std::string_view::npos) return std::nullopt;  // a file cut short
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        if (!header) {
            if (line != kHeader) return std::nullopt;
            header = true;
            continue;
        }
        const std::string_view first = take_field(line);
        // A second run line fails this test and is then refused below, as "run" is not a single
        // letter.
        if (first == "run" && !run) {
            const auto n = parse_number(line);
            if (!n) return std::nullopt;
            book.run_ = *n;
            run = true;
            continue;
        }
        if (first.size() != 1 || first[0] < 'A' || first[0] > 'Z' || used[first[0] - 'A']) return std::nullopt;
        const auto last_run = parse_number(take_field(line));
        // The key is all that remains of the line, spaces included: "D 7 path:/mnt/my disk" gives
        // letter 3, run 7 and key "path:/mnt/my disk".
        auto key = unescape_key(line);
        if (!last_run || !key || key->empty() || book.find(*key)) return std::nullopt;
        used[first[0] - 'A'] = true;
        book.entries_.push_back({first[0] - 'A', *last_run, std::move(*key)});
    }
    if (!header || !run) return std::nullopt;
    return book;
}

std::string DriveLetters::text() const {
    std::string out(kHeader);
    out += "\nrun " + std::to_string(run_) + "\n";
    auto sorted = entries_;
    // Sorted by letter, so the text does not depend on the order in which entries were added.
    std::sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) { return a.letter < b.letter; });
    for (const auto& e : sorted) {
        out += static_cast<char>('A' + e.letter);
        out += ' ' + std::to_string(e.last_run) + ' ' + escape_key(e.key) + '\n';
    }
    return out;
}

// The pointer leads into entries_ and is good only until an entry is added or erased.
DriveLetters::Entry* DriveLetters::find(std::string_view key) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [key](const Entry& e) { return e.key == key; });
    return it == entries_.end() ? nullptr : &*it;
}

int DriveLetters::free_letter(bool removable) const {
    std::array<bool, 26> used{};
    used[kRootLetter] = true;
    for (const auto& e : entries_) used[e.letter] = true;
    if (removable) {
        for (int letter : {0, 1}) {
            if (!used[letter]) return letter;
        }
    }
    // Removable media come here too once A: and B: are taken; other mounts start here and do not
    // get A: or B: from this search.
    for (int letter = kRootLetter + 1; letter < 26; ++letter) {
        if (!used[letter]) return letter;
    }
    return -1;
}

int DriveLetters::oldest_gone() const {
    const Entry* oldest = nullptr;
    for (const auto& e : entries_) {
        // Entries stamped with the current run belong to mounts that are present and are passed
        // over. Among equally old ones the first in the book is chosen.
        if (e.last_run != run_ && (!oldest || e.last_run < oldest->last_run)) oldest = &e;
    }
    return oldest ? static_cast<int>(oldest - entries_.data()) : -1;
}

std::vector<int> DriveLetters::assign(const std::vector<Wanted>& mounts) {
    // From here on, last_run == run_ marks an entry as claimed in this call; the tests for
    // duplicates and for gone mounts both rest on it. For example, with D: and E: in the book and
    // only E:'s mount present beside a new fixed one, E: is given back and the newcomer gets F:,
    // as D: stays reserved.
    ++run_;
    std::vector<int> letters(mounts.size(), -1);
    // Known mounts first, so that a newcomer never takes a letter that one of
    // them is about to claim back.
    for (std::size_t i = 0; i < mounts.size(); ++i) {
        // A key given twice is served once: the second time its entry already carries this run,
        // and its mount keeps -1.
        if (Entry* e = find(mounts[i].key); e && e->last_run != run_) {
            e->last_run = run_;
            letters[i] = e->letter;
        }
    }
    for (std::size_t i = 0; i < mounts.size(); ++i) {
        if (letters[i] >= 0 || find(mounts[i].key)) continue;
        int letter = free_letter(mounts[i].removable);
        if (letter < 0) {
            const int gone = oldest_gone();
            // With every entry in use by a present mount there is nothing to take over, and the
            // newcomer keeps -1.
            if (gone < 0) continue;
            letter = entries_[gone].letter;
            entries_.erase(entries_.begin() + gone);
        }
        entries_.push_back({letter, run_, mounts[i].key});
        letters[i] = letter;
    }
    return letters;
}

}  // namespace platform::dos
