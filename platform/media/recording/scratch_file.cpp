/*
 * Keeps one open, locked descriptor per take and turns frame numbers into byte offsets, two bytes
 * to a frame. create() makes a new file and claim() takes over an old one; both hand out an object
 * only once the lock is held, and the destructor's close lets it go. Reads and writes share one
 * loop that finishes short transfers or reports failure. Closing deletes nothing: that is
 * remove()'s part.
 */
#include "platform/media/recording/scratch_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace platform::media {

namespace {

constexpr const char* kExtension = ".take";

std::string without_extension(const std::string& path) {
    return path.substr(0, path.size() - std::string(kExtension).size());
}

// Whole transfers at an offset, through short counts and interruptions.
template <typename Transfer>
bool transfer_all(Transfer transfer, char* bytes, size_t size, off_t at) {
    while (size > 0) {
        ssize_t n = transfer(bytes, size, at);
        if (n < 0 && errno == EINTR) continue;
        // Zero is what pread gives at the end of the file, so a read reaching past it fails: with
        // 6 of 10 bytes left, 6 are moved, the next call gives 0, and the buffer stays partly
        // filled.
        if (n <= 0) return false;
        bytes += n;
        size -= static_cast<size_t>(n);
        at += n;
    }
    return true;
}

}  // namespace

ScratchFile::~ScratchFile() {
    if (fd_ >= 0) close(fd_);
}

MCIERROR ScratchFile::create(const std::string& folder, std::unique_ptr<ScratchFile>& out) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // Made under a name the search for old takes passes over, and renamed once
    // locked, so no other copy can take it for a left-over in between.
    std::string pattern = folder + "/take-XXXXXX.new";
    // The 4 is the length of ".new", which stays as it is while the X's before it are replaced in
    // place.
    int fd = mkostemps(pattern.data(), 4, O_CLOEXEC);
    if (fd < 0) return MCIERR_NO_RECORDING_ROOM;
    std::string base = pattern.substr(0, pattern.size() - 4);
    std::string path = base + kExtension;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0 || std::rename(pattern.c_str(), path.c_str()) != 0) {
        close(fd);
        std::remove(pattern.c_str());
        return MCIERR_NO_RECORDING_ROOM;
    }
    out.reset(new ScratchFile(fd, base));
    return 0;
}

std::unique_ptr<ScratchFile> ScratchFile::claim(const std::string& path) {
    if (path.size() <= std::string(kExtension).size() || !path.ends_with(kExtension)) return nullptr;
    int fd = open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return nullptr;
    struct stat st {};
    // Checked on the open descriptor, so the answers hold for the very file that will be used. The
    // lock does not wait: a take in use gives null at once.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return nullptr;
    }
    return std::unique_ptr<ScratchFile>(new ScratchFile(fd, without_extension(path)));
}

int64_t ScratchFile::size_frames() const {
    struct stat st {};
    // An odd last byte is dropped: 7 bytes are 3 frames.
    return fstat(fd_, &st) == 0 ? st.st_size / static_cast<off_t>(sizeof(int16_t)) : 0;
}

bool ScratchFile::reserve(int64_t frames) {
    // Grows the file where needed and never shrinks it or touches the sound already there.
    return posix_fallocate(fd_, 0, static_cast<off_t>(frames * sizeof(int16_t))) == 0;
}

bool ScratchFile::write(int64_t frame, const int16_t* samples, size_t count) {
    auto transfer = [this](char* b, size_t n, off_t at) { return pwrite(fd_, b, n, at); };
    return transfer_all(transfer, reinterpret_cast<char*>(const_cast<int16_t*>(samples)), count * sizeof(int16_t),
                        static_cast<off_t>(frame * sizeof(int16_t)));
}

bool ScratchFile::read(int64_t frame, int16_t* samples, size_t count) const {
    auto transfer = [this](char* b, size_t n, off_t at) { return pread(fd_, b, n, at); };
    return transfer_all(transfer, reinterpret_cast<char*>(samples), count * sizeof(int16_t),
                        static_cast<off_t>(frame * sizeof(int16_t)));
}

bool ScratchFile::sync() { return fdatasync(fd_) == 0; }

void ScratchFile::remove() {
    // The descriptor stays usable after this; the disk room comes back once it is closed.
    for (const char* extension : {kExtension, ".pieces", ".pieces.new"}) std::remove((base_ + extension).c_str());
}

}  // namespace platform::media
