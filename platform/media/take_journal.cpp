/*
 * Stores a take's piece list as text: a header line, the number of used frames, then one line for
 * each piece. write() fills a second file and renames it over the journal, and read() checks each
 * line and clamps the numbers to the scratch file's real length.
 */
#include "platform/media/take_journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <memory>

namespace platform::media {

namespace {

constexpr const char* kHeader = "sonatine take 1\n";
// Far more pieces than any editing makes; a journal claiming more is not one.
constexpr size_t kMaxPieces = 100000;

bool write_whole(int fd, const std::string& text)
{
    // write() may take only part of the text or be interrupted by a signal, so it goes on from
    // where it got to.
    for (size_t done = 0; done < text.size();) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

TakeJournal::TakeJournal(const std::string& base) : path_(base + ".pieces"), fresh_(path_ + ".new") {}

bool TakeJournal::write(int64_t used, const std::vector<Piece>& pieces)
{
    char line[64];
    text_.assign(kHeader);
    std::snprintf(line, sizeof line, "used %" PRId64 "\n", used);
    text_ += line;
    for (const Piece& p : pieces) {
        std::snprintf(line, sizeof line, "piece %" PRId64 " %" PRId64 "\n", p.offset, p.frames);
        text_ += line;
    }
    int fd = open(fresh_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = write_whole(fd, text_);
    // close() stands first so that it runs even after a failed write; its own error also keeps the
    // old journal in place.
    ok = close(fd) == 0 && ok;
    if (ok && std::rename(fresh_.c_str(), path_.c_str()) == 0)
        return true;
    std::remove(fresh_.c_str());
    return false;
}

// When a piece line is malformed, `used` and `pieces` have already been changed, so they mean
// nothing after false.
bool TakeJournal::read(int64_t scratch_frames, int64_t& used, std::vector<Piece>& pieces) const
{
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path_.c_str(), "r"), std::fclose);
    char line[128];
    if (!f || !std::fgets(line, sizeof line, f.get()) || std::string(line) != kHeader)
        return false;
    int64_t claimed = 0;
    if (!std::fgets(line, sizeof line, f.get()) || std::sscanf(line, "used %" SCNd64, &claimed) != 1 || claimed < 0)
        return false;
    // With 1000 frames in the scratch file and 1200 claimed, used becomes 1000; a piece of 300
    // frames at 900 is then cut to 100, and one at 1000 is dropped.
    used = std::min(claimed, scratch_frames);
    pieces.clear();
    int64_t offset = 0, frames = 0;
    while (pieces.size() < kMaxPieces && std::fgets(line, sizeof line, f.get())) {
        if (std::sscanf(line, "piece %" SCNd64 " %" SCNd64, &offset, &frames) != 2 || offset < 0 || frames < 0)
            return false;
        // Only sound the scratch file really holds.
        if (offset < used)
            pieces.push_back({offset, std::min(frames, used - offset)});
    }
    return true;
}

}  // namespace platform::media
