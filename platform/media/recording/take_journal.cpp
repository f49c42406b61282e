#include "platform/media/recording/take_journal.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>

#include "platform/media/files/whole_file.h"

namespace platform::media {

namespace {

constexpr const char* kHeader = "sonatine take 1\n";
// Far more pieces than any editing makes; a journal claiming more is not one.
constexpr size_t kMaxPieces = 100000;
constexpr size_t kMaxLine = 80;
constexpr size_t kMaxBytes = kMaxPieces * kMaxLine;

// Takes the next line of text into line; false at the end and for a line
// longer than any the journal writes.
bool next_line(std::string_view& text, char (&line)[kMaxLine + 1]) {
    if (text.empty()) return false;
    size_t end = std::min(text.find('\n'), text.size());
    if (end > kMaxLine) return false;
    text.copy(line, end);
    line[end] = '\0';
    text.remove_prefix(std::min(end + 1, text.size()));
    return true;
}

bool write_whole(int fd, const std::string& text) {
    for (size_t done = 0; done < text.size();) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

TakeJournal::TakeJournal(const std::string& base) : path_(base + ".pieces") {}

bool TakeJournal::write(int64_t used, const std::vector<Piece>& pieces) {
    char line[64];
    text_.assign(kHeader);
    std::snprintf(line, sizeof line, "used %" PRId64 "\n", used);
    text_ += line;
    for (const Piece& p : pieces) {
        std::snprintf(line, sizeof line, "piece %" PRId64 " %" PRId64 "\n", p.offset, p.frames);
        text_ += line;
    }
    if (replacement_.begin(path_, kernel::FileReplacement::Kind::kState, 0600) != 0) return false;
    if (!write_whole(replacement_.fd(), text_)) {
        replacement_.abandon();
        return false;
    }
    return replacement_.commit() == 0;
}

bool TakeJournal::read(int64_t scratch_frames, int64_t& used, std::vector<Piece>& pieces, bool& clamped) const {
    // Its size is a claim too: a journal far larger than any written is not read.
    std::vector<uint8_t> bytes;
    if (read_whole_file(path_, bytes, kMaxBytes) != 0) return false;
    return parse({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, scratch_frames, used, pieces, clamped);
}

bool TakeJournal::parse(std::string_view text, int64_t scratch_frames, int64_t& used, std::vector<Piece>& pieces,
                        bool& clamped) {
    clamped = false;
    if (!text.starts_with(kHeader)) return false;
    text.remove_prefix(std::string_view(kHeader).size());
    char line[kMaxLine + 1];
    int64_t claimed = 0;
    if (!next_line(text, line) || std::sscanf(line, "used %" SCNd64, &claimed) != 1 || claimed < 0) return false;
    used = std::min(claimed, scratch_frames);
    clamped = claimed > used;
    pieces.clear();
    // Each frame of the scratch file is in one piece at most, so the pieces
    // together hold no more than it does; a journal that says otherwise is cut
    // to that.
    int64_t offset = 0, frames = 0, total = 0;
    while (next_line(text, line)) {
        if (pieces.size() >= kMaxPieces || std::sscanf(line, "piece %" SCNd64 " %" SCNd64, &offset, &frames) != 2 ||
            offset < 0 || frames < 0)
            return false;
        // Only sound the scratch file really holds.
        const int64_t held = offset < used ? std::min({frames, used - offset, used - total}) : 0;
        if (held < frames) clamped = true;
        if (held > 0) {
            pieces.push_back({offset, held});
            total += held;
        }
    }
    return true;
}

}  // namespace platform::media
