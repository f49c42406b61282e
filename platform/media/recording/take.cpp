#include "platform/media/recording/take.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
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
constexpr const char* kDamaged = ".damaged";

// A file that a run left half made (it died between making and naming its
// take) is locked by nobody; one being made right now is.
void remove_if_abandoned(const std::filesystem::path& path) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) std::filesystem::remove(path);
    close(fd);
}

}  // namespace

Take::Take(std::unique_ptr<ScratchFile> scratch) : scratch_(std::move(scratch)), journal_(scratch_->base()) {}

Take::~Take() {
    if (!kept_) scratch_->remove();
}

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
        // A journal outlives its scratch file only when a removal was cut short;
        // a take set aside as damaged stays for its owner to look at.
        else if (path.extension() != kDamaged && !std::filesystem::exists(path.parent_path() / (take + ".take")))
            std::filesystem::remove(path, error);
    }
    for (const std::filesystem::path& path : takes) {
        std::unique_ptr<ScratchFile> scratch = ScratchFile::claim(path.string());
        if (!scratch) continue;
        std::unique_ptr<Take> take(new Take(std::move(scratch)));
        std::vector<Piece> pieces;
        bool clamped = false;
        if (!take->journal_.read(take->scratch_->size_frames(), take->used_, pieces, clamped)) {
            // With no journal at all, the run ended before it recorded anything.
            if (std::filesystem::exists(take->journal_.path(), error) && take->scratch_->size_frames() > 0)
                take->set_aside();
            continue;
        }
        take->pieces_ = PieceList(std::move(pieces));
        take->reserved_ = take->scratch_->size_frames();
        if (take->pieces_.frames() == 0) continue;  // nothing to give back: the take goes with its Take
        if (clamped) {
            std::fprintf(stderr,
                         "sonatine: the journal of the recording in %s claims more sound than the recording holds; "
                         "it is cut to the %.2f seconds there are\n",
                         path.c_str(), static_cast<double>(take->pieces_.frames()) / kRate);
            // Written as it now is, so that this is said once.
            take->checkpoint();
        }
        take->journaled_ = take->used_;
        return take;
    }
    return nullptr;
}

// A take whose journal cannot be read still holds its sound: it is renamed out
// of the way of the search for takes, with one line on stderr, rather than deleted.
void Take::set_aside() {
    kept_ = true;
    const std::string base = scratch_->base();
    std::error_code error;
    std::filesystem::rename(base + ".take", base + ".take" + kDamaged, error);
    if (!error) std::filesystem::rename(base + ".pieces", base + ".pieces" + kDamaged, error);
    std::fprintf(stderr, "sonatine: the recording in %s.take could not be recovered: its journal is damaged; %s\n",
                 base.c_str(), error ? "it is left as it is" : ("it is kept as " + base + ".take" + kDamaged).c_str());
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
