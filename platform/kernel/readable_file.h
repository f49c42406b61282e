// Opening a file that comes from outside for reading: a sound file, a MIDI
// file, a playlist, a help file, a soundfont, a state file. Every reader of the
// platform opens its files here, so that none of them can be held up or fed
// without end by what lies at a name.
//
// The open never waits: it is non-blocking, so a FIFO with no writer answers at
// once, and only a regular file is kept (a FIFO, a socket, a device such as
// /dev/zero behind a link, or a folder is refused, each for what it is). The
// size found at the open bounds every read made through this object, so a file
// that grows while it is read still ends. It does not say what the bytes mean.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform::kernel {

class ReadableFile {
public:
    enum class Problem {
        kNone,
        kMissing,   // nothing there, or a path that leads nowhere (a link loop)
        kFolder,    // a directory
        kNotAFile,  // a FIFO, a socket or a device
        kDenied,    // there, but this user may not read it
        kFailed,    // any other refusal of the system
    };
    enum class Links {
        kFollow,  // a link leads to the file it names, as for a user's own files
        kRefuse,  // a link at the name is refused, as for the platform's own state files
    };

    static ReadableFile open(const std::string& host_path, Links links = Links::kFollow);

    ReadableFile() = default;
    ReadableFile(ReadableFile&& other) noexcept;
    ReadableFile& operator=(ReadableFile&& other) noexcept;
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;
    ~ReadableFile();

    bool ok() const { return fd_ >= 0; }
    Problem problem() const { return problem_; }
    // The descriptor, blocking again for the reads, or -1.
    int fd() const { return fd_; }
    uint64_t size() const { return size_; }
    // Hands the descriptor over to the caller, who then closes it.
    int release();

    // Reads up to `count` bytes from `at`, never past the size found at the
    // open; the number read, or -1 on a read error.
    ssize_t read_at(uint64_t at, void* out, size_t count) const;
    // The whole file, when it holds at most max_bytes; false when it holds
    // more or a read failed. Bytes is a std::string or a std::vector of bytes.
    template <class Bytes>
    bool read_all(Bytes& bytes, uint64_t max_bytes) const;

private:
    int fd_ = -1;
    uint64_t size_ = 0;
    Problem problem_ = Problem::kMissing;
};

template <class Bytes>
bool ReadableFile::read_all(Bytes& bytes, uint64_t max_bytes) const {
    bytes.clear();
    if (!ok() || size_ > max_bytes) return false;
    bytes.resize(static_cast<size_t>(size_));
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = read_at(done, bytes.data() + done, bytes.size() - done);
        if (n < 0) return false;
        if (n == 0) break;  // the file was cut while it was read: what is there
        done += static_cast<size_t>(n);
    }
    bytes.resize(done);
    return true;
}

}  // namespace platform::kernel
