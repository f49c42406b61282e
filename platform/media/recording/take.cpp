#include "platform/media/recording/take.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "platform/media/recording/take_journal.h"

namespace platform::media {

namespace {

constexpr int64_t kRate = 44100;
// Room is taken half a minute at a time, a quarter of a minute ahead.
constexpr int64_t kReserveFrames = 30 * kRate;
constexpr int64_t kReserveAhead = 15 * kRate;
constexpr int64_t kJournalEvery = kRate / 2;
// The sound is flushed to the disk itself less often, for a machine that stops
// (a kill needs no flush: what was written is the kernel's).
constexpr int64_t kSyncEvery = 10 * kRate;

// A file that a run left half made (it died between making and naming its
// take) is locked by nobody; one being made right now is.
void remove_if_abandoned(const std::filesystem::path& path) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) std::filesystem::remove(path);
    close(fd);
}

}  // namespace

Take::Take(std::unique_ptr<ScratchFile> scratch) : scratch_(std::move(scratch)), journal_(scratch_->base()) {}

Take::~Take() { scratch_->remove(); }

MCIERROR Take::create(const std::string& folder, std::unique_ptr<Take>& out) {
    std::unique_ptr<ScratchFile> scratch;
    if (MCIERROR error = ScratchFile::create(folder, scratch)) return error;
    std::unique_ptr<Take> take(new Take(std::move(scratch)));
    if (!take->checkpoint()) return MCIERR_NO_RECORDING_ROOM;
    out = std::move(take);
    return 0;
}

std::unique_ptr<Take> Take::recover(const std::string& folder) {
    std::error_code error;
    std::set<std::filesystem::path> takes;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::filesystem::path& path = entry.path();
        const std::string name = path.filename().string();
        const std::string take = name.substr(0, name.find('.'));
        if (path.extension() == ".take")
            takes.insert(path);
        else if (name == take + ".new")
            remove_if_abandoned(path);
        // A journal outlives its scratch file only when a removal was cut short.
        else if (!std::filesystem::exists(path.parent_path() / (take + ".take")))
            std::filesystem::remove(path, error);
    }
    for (const std::filesystem::path& path : takes) {
        std::unique_ptr<ScratchFile> scratch = ScratchFile::claim(path.string());
        if (!scratch) continue;
        std::unique_ptr<Take> take(new Take(std::move(scratch)));
        std::vector<Piece> pieces;
        if (take->journal_.read(take->scratch_->size_frames(), take->used_, pieces)) {
            take->pieces_ = PieceList(std::move(pieces));
            take->reserved_ = take->scratch_->size_frames();
            take->journaled_ = take->used_;
            if (take->pieces_.frames() > 0) return take;
        }
        // Nothing to give back: the take goes with its Take.
    }
    return nullptr;
}

MCIERROR Take::begin(int64_t at) {
    std::lock_guard lock(mutex_);
    if (reserved_ < used_ + kReserveAhead) {
        if (!scratch_->reserve(used_ + kReserveFrames)) return MCIERR_NO_RECORDING_ROOM;
        reserved_ = used_ + kReserveFrames;
    }
    open_ = pieces_.insert(at, {used_, 0});
    return checkpoint() ? 0 : MCIERR_NO_RECORDING_ROOM;
}

void Take::end() {
    std::lock_guard lock(mutex_);
    open_.reset();
    checkpoint();
}

MCIERROR Take::append(const int16_t* samples, size_t count) {
    if (!open_) return 0;
    if (reserved_ < used_ + static_cast<int64_t>(count) + kReserveAhead &&
        scratch_->reserve(used_ + static_cast<int64_t>(count) + kReserveFrames))
        reserved_ = used_ + static_cast<int64_t>(count) + kReserveFrames;
    // Past the reserved room a write may still find space; when it does not,
    // the disk is full.
    if (!scratch_->write(used_, samples, count)) return MCIERR_DISK_FULL;
    std::lock_guard lock(mutex_);
    used_ += static_cast<int64_t>(count);
    pieces_.set_frames(*open_, pieces_.pieces()[*open_].frames + static_cast<int64_t>(count));
    if (used_ - synced_ >= kSyncEvery && scratch_->sync()) synced_ = used_;
    if (used_ - journaled_ >= kJournalEvery) checkpoint();
    return 0;
}

bool Take::checkpoint() {
    if (!journal_.write(used_, pieces_.pieces())) return false;
    journaled_ = used_;
    return true;
}

void Take::journal() {
    std::lock_guard lock(mutex_);
    checkpoint();
}

int64_t Take::frames() const {
    std::lock_guard lock(mutex_);
    return pieces_.frames();
}

bool Take::read(int64_t from, size_t count, int16_t* out) const {
    std::lock_guard lock(mutex_);
    bool ok = true;
    pieces_.visit(from, static_cast<int64_t>(count), [&](int64_t offset, int64_t frames) {
        ok = ok && scratch_->read(offset, out, static_cast<size_t>(frames));
        out += frames;
    });
    return ok;
}

}  // namespace platform::media
