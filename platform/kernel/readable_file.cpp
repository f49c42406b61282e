/*
 * Opens a host file for reading only when it is a regular file, and turns a refusal into a
 * Problem. open looks at the name, opens it without waiting, then checks the descriptor itself
 * before handing over fd_ and the size. read_at stays within that size, and the object closes the
 * descriptor unless it is moved away or released.
 */
#include "platform/kernel/readable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace platform::kernel {

namespace {

ReadableFile::Problem problem_of(int error, ReadableFile::Links links) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
        case ENAMETOOLONG:
            return ReadableFile::Problem::kMissing;
        // With links refused, ELOOP says the name itself is a link.
        case ELOOP:
            return links == ReadableFile::Links::kRefuse ? ReadableFile::Problem::kNotAFile
                                                         : ReadableFile::Problem::kMissing;
        // A socket cannot be opened at all.
        case ENXIO:
        case ENODEV:
            return ReadableFile::Problem::kNotAFile;
        case EACCES:
        case EPERM:
            return ReadableFile::Problem::kDenied;
        default:
            return ReadableFile::Problem::kFailed;
    }
}

}  // namespace

ReadableFile ReadableFile::open(const std::string& host_path, Links links) {
    ReadableFile file;
    // A look before the open, so that no device is opened at all (opening some
    // does something); the open's own look then decides.
    struct stat st {};
    // A failed look is not reported here: the open below runs anyway and its errno decides.
    const int looked = links == Links::kRefuse ? lstat(host_path.c_str(), &st) : stat(host_path.c_str(), &st);
    if (looked == 0 && !S_ISREG(st.st_mode)) {
        file.problem_ = S_ISDIR(st.st_mode) ? Problem::kFolder : Problem::kNotAFile;
        return file;
    }
    // Without O_NONBLOCK, a FIFO put at the name after the look would hold the open until a writer
    // came.
    int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if (links == Links::kRefuse) flags |= O_NOFOLLOW;
    const int fd = ::open(host_path.c_str(), flags);
    if (fd < 0) {
        file.problem_ = problem_of(errno, links);
        return file;
    }
    // Asks the descriptor, not the name, so the answer holds for the very file that was opened,
    // whatever the name now leads to.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        file.problem_ = S_ISDIR(st.st_mode) ? Problem::kFolder : Problem::kNotAFile;
        ::close(fd);
        return file;
    }
    // A regular file never waits; its reads are ordinary ones again.
    const int status = fcntl(fd, F_GETFL);
    if (status >= 0) fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    file.fd_ = fd;
    file.size_ = static_cast<uint64_t>(st.st_size);
    file.problem_ = Problem::kNone;
    return file;
}

ReadableFile::ReadableFile(ReadableFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(other.size_), problem_(other.problem_) {}

ReadableFile& ReadableFile::operator=(ReadableFile&& other) noexcept {
    if (this != &other) {
        // The self-assignment test above matters here, as this would otherwise close the
        // descriptor being kept.
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        size_ = other.size_;
        problem_ = other.problem_;
    }
    return *this;
}

ReadableFile::~ReadableFile() {
    if (fd_ >= 0) ::close(fd_);
}

// The caller must close the result; afterwards the destructor closes nothing and read_at returns
// -1.
int ReadableFile::release() { return std::exchange(fd_, -1); }

ssize_t ReadableFile::read_at(uint64_t at, void* out, size_t count) const {
    if (fd_ < 0) return -1;
    if (at >= size_) return 0;
    // With a size of 10, asking for 100 bytes at 8 reads 2. The test above must come first, since
    // size_ - at would wrap for a position past the end.
    count = static_cast<size_t>(std::min<uint64_t>(count, size_ - at));
    for (;;) {
        const ssize_t n = pread(fd_, out, count, static_cast<off_t>(at));
        // Only an interrupted read is tried again; a short count goes back to the caller as it is.
        if (n >= 0 || errno != EINTR) return n;
    }
}

}  // namespace platform::kernel
