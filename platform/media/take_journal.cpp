#include "platform/media/take_journal.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <memory>

namespace platform::media {

namespace {

constexpr const char* kHeader = "sonatine take 1\n";
// Far more pieces than any editing makes; a journal claiming more is not one.
constexpr size_t kMaxPieces = 100000;

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

}  // namespace

bool TakeJournal::write(const std::string& base) const
{
    std::string path = base + ".pieces";
    std::string fresh = path + ".new";
    File f(std::fopen(fresh.c_str(), "w"), std::fclose);
    if (!f)
        return false;
    bool ok = std::fputs(kHeader, f.get()) >= 0 && std::fprintf(f.get(), "used %" PRId64 "\n", used) > 0;
    for (const Piece& p : pieces)
        ok = ok && std::fprintf(f.get(), "piece %" PRId64 " %" PRId64 "\n", p.offset, p.frames) > 0;
    ok = std::fflush(f.get()) == 0 && ok;
    ok = std::fclose(f.release()) == 0 && ok;
    if (ok && std::rename(fresh.c_str(), path.c_str()) == 0)
        return true;
    std::remove(fresh.c_str());
    return false;
}

bool TakeJournal::read(const std::string& base, int64_t scratch_frames)
{
    File f(std::fopen((base + ".pieces").c_str(), "r"), std::fclose);
    char line[128];
    if (!f || !std::fgets(line, sizeof line, f.get()) || std::string(line) != kHeader)
        return false;
    int64_t claimed = 0;
    if (!std::fgets(line, sizeof line, f.get()) || std::sscanf(line, "used %" SCNd64, &claimed) != 1 || claimed < 0)
        return false;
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
