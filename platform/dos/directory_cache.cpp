/*
 * Serves directory reads from a short list of earlier ones, each stored with the stamp its
 * directory had. A lookup takes the stamp first, reuses the stored read if that stamp still holds
 * and the read is either settled or very recent, and otherwise drops it and reads again. The list
 * has one entry for a path at most, and kept_entries_ is the sum of its directories' sizes.
 */
#include "platform/dos/directory_cache.h"

#include "platform/kernel/host_in_use.h"

#include <sys/vfs.h>

#include <algorithm>
#include <ctime>
#include <iterator>

namespace platform::dos {

namespace {

// The local file systems whose directories' times change with every change
// of their entries.
bool keeps_true_times(const std::string& host_path) {
    static constexpr long kLocal[] = {
        0xEF53,      // ext2, ext3, ext4
        0x58465342,  // xfs
        0x9123683E,  // btrfs
        0x01021994,  // tmpfs
        0xF2F52010,  // f2fs
        0x4d44,      // vfat
        0x2011BAB0,  // exfat
        0x7366746e,  // ntfs3
        0x2fc12fc1,  // zfs
        0x794c7630,  // overlay
        0x9660,      // iso9660
        0x15013346,  // udf
    };
    struct statfs fs {};
    if (statfs(host_path.c_str(), &fs) != 0) return false;
    return std::find(std::begin(kLocal), std::end(kLocal), static_cast<long>(fs.f_type)) != std::end(kLocal);
}

bool same_time(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// Whether a modification time lies far enough before `now` that a later change
// must give a later time.
bool settled(const timespec& modified, const timespec& now) {
    // Whole seconds, compared strictly: a directory modified at second 100 is not settled at 103,
    // but is at 104.
    return modified.tv_sec + DirectoryCache::kRacyWindowSeconds < now.tv_sec;
}

}  // namespace

bool DirectoryCache::Stamp::operator==(const Stamp& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           same_time(modified, other.modified) && same_time(changed, other.changed);
}

bool DirectoryCache::stamp_of(const std::string& host_path, Stamp& stamp) {
    struct stat st {};
    if (stat(host_path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    stamp = {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    return true;
}

std::shared_ptr<const HostDirectory> DirectoryCache::read(const std::string& host_path) {
    Stamp stamp;
    // The stamp is taken before the read, so a change made during the read leaves an older stamp
    // here and the next lookup reads again.
    const bool stamped = stamp_of(host_path, stamp);
    const host::Clock* clock = kernel::host().clock;
    const uint64_t now_ms = clock ? clock->now_ms() : 0;
    for (auto it = kept_.begin(); it != kept_.end(); ++it) {
        if (it->host_path != host_path) continue;
        // The difference is unsigned: a clock that went back gives a huge value, and the read
        // counts as too old.
        const bool together = clock && now_ms - it->read_ms < kSnapshotMs;
        if (stamped && it->stamp == stamp && (it->settled || together)) {
            // Splicing moves the node without invalidating the iterator, so it is still good on
            // the next line.
            kept_.splice(kept_.begin(), kept_, it);
            return it->directory;
        }
        kept_entries_ -= it->directory->size();
        kept_.erase(it);
        break;
    }
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    auto directory = HostDirectory::read(host_path);
    if (!directory) return nullptr;
    auto shared = std::make_shared<const HostDirectory>(std::move(*directory));
    const bool kept_for_good = stamped && settled(stamp.modified, now) && keeps_true_times(host_path);
    if (kept_for_good || (stamped && clock)) {
        kept_.push_front({host_path, stamp, shared, kept_for_good, now_ms});
        kept_entries_ += shared->size();
        // The newest directory stays even when it alone exceeds kKeptEntries. Callers share
        // ownership, so one dropped here lives on while they hold it.
        while (kept_.size() > kKeptDirectories || (kept_entries_ > kKeptEntries && kept_.size() > 1)) {
            kept_entries_ -= kept_.back().directory->size();
            kept_.pop_back();
        }
    }
    return shared;
}

}  // namespace platform::dos
