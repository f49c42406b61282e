#include "platform/kernel/file_replacement.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace platform::kernel {

namespace {

constexpr int kNameTries = 100;
constexpr size_t kCopyBlock = 1 << 16;
constexpr const char* kStem = ".sonatine-";

// The folder and the name of a path, into strings that keep their room, so
// that a replacement made again and again (a journal) allocates nothing.
void folder_of(const std::string& path, std::string& folder) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        folder.assign(".");
    else
        folder.assign(path, 0, slash == 0 ? 1 : slash);
}

std::string name_of(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// `stem` and twelve letters and digits from the kernel's random source: a name
// that no one can foresee and plant something at. False when the source fails.
bool random_name(const std::string& folder, const char* stem, std::string& name) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char bytes[12];
    if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) return false;
    name.assign(folder);
    name += '/';
    name += stem;
    for (unsigned char b : bytes) name += kLetters[b % 62];
    return true;
}

// A new file under a random name, made only if nothing at all is there.
int create_exclusive(const std::string& folder, const char* stem, mode_t mode, int& fd, std::string& name) {
    for (int i = 0; i < kNameTries; ++i) {
        if (!random_name(folder, stem, name)) return EIO;
        fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) return 0;
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

// Refusals that say the folder takes no new file at all, as against a file
// system that only lacks unnamed files.
bool folder_refuses(int error) { return error == EACCES || error == EPERM || error == EROFS; }
bool unnamed_unsupported(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

int copy_range(int from, int to, off_t size) {
    std::vector<char> block(kCopyBlock);
    for (off_t at = 0; at < size;) {
        const size_t wanted = static_cast<size_t>(std::min<off_t>(static_cast<off_t>(kCopyBlock), size - at));
        const ssize_t got = pread(from, block.data(), wanted, at);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return got < 0 ? errno : EIO;
        for (ssize_t done = 0; done < got;) {
            const ssize_t n = pwrite(to, block.data() + done, static_cast<size_t>(got - done), at + done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return n < 0 ? errno : EIO;
            done += n;
        }
        at += got;
    }
    return 0;
}

// A rename is on the disk once its folder is.
void sync_folder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    ::close(fd);
}

off_t size_of(int fd) {
    struct stat st {};
    return fstat(fd, &st) == 0 ? st.st_size : -1;
}

// Where the old contents of a file rewritten in place are kept until the new
// ones are whole: a folder of this user's own, in the platform's state folder.
std::string aside_folder() {
    std::string base;
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/')
        base = state;
    else if (const char* home = std::getenv("HOME"); home && *home == '/')
        base = std::string(home) + "/.local/state";
    else
        return std::string();
    const std::string folder = base + "/sonatine/aside";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    struct stat st {};
    if (lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid()) return std::string();
    return folder;
}

}  // namespace

FileReplacement::~FileReplacement() { abandon(); }

int FileReplacement::begin(const std::string& host_path, Kind kind, mode_t mode) {
    abandon();
    target_ = host_path;
    if (kind == Kind::kDocument) {
        if (int error = probe_document()) {
            abandon();
            return error;
        }
    }
    folder_of(target_, folder_);
    // An existing file's copy starts private and takes the old one's mode at the commit.
    int error = in_place_ ? EMLINK : open_temporary(folder_, existing_ ? 0600 : mode);
    if (error && old_ >= 0 && (in_place_ || folder_refuses(error))) {
        in_place_ = true;
        const std::string aside = aside_folder();
        error = aside.empty() ? EACCES : open_temporary(aside, 0600);
    }
    if (error) abandon();
    return error;
}

// What a user's file is: a link is followed to the file it names, which must be
// a regular file if it is there at all. The target stays open while it may be
// rewritten in place.
int FileReplacement::probe_document() {
    struct stat st {};
    if (lstat(target_.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char* real = realpath(target_.c_str(), nullptr);
        if (!real) return errno;
        target_ = real;
        std::free(real);
    }
    // Nothing but a regular file is opened, so that no device does anything.
    if (stat(target_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    constexpr int kFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW;
    int fd = ::open(target_.c_str(), O_RDWR | kFlags);
    const bool readable = fd >= 0;
    if (fd < 0 && errno == EACCES) fd = ::open(target_.c_str(), O_WRONLY | kFlags);
    if (fd < 0) {
        if (errno == ENOENT) return 0;
        return errno == ENXIO ? EINVAL : errno;
    }
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return EINVAL;
    }
    existing_ = true;
    old_mode_ = st.st_mode & 07777;
    old_owner_ = st.st_uid;
    old_group_ = st.st_gid;
    // A file this user may write but not read cannot be copied aside, so it
    // is only ever replaced.
    if (!readable) {
        ::close(fd);
        return 0;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    old_ = fd;
    in_place_ = st.st_nlink > 1;
    return 0;
}

int FileReplacement::open_temporary(const std::string& folder, mode_t mode) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
    if (fd >= 0) {
        fd_ = fd;
        named_.clear();
        return 0;
    }
    if (!unnamed_unsupported(errno)) return errno;
    return create_exclusive(folder, kStem, mode, fd_, named_);
}

// An unnamed temporary gets a random name beside the target, which is all the
// rename needs; where /proc cannot link it, its contents go to a named one.
int FileReplacement::name_temporary(std::string& name) {
    char self[32];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd_);
    for (int i = 0; i < kNameTries; ++i) {
        if (!random_name(folder_, kStem, name)) return EIO;
        if (linkat(AT_FDCWD, self, AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
        if (errno != EEXIST) break;
    }
    int copy = -1;
    if (int error = create_exclusive(folder_, kStem, 0600, copy, name)) return error;
    int error = copy_range(fd_, copy, size_of(fd_));
    if (!error && existing_) fchmod(copy, old_mode_);
    if (!error && fsync(copy) != 0) error = errno;
    ::close(copy);
    if (error) unlink(name.c_str());
    return error;
}

int FileReplacement::commit() {
    if (fd_ < 0) return EBADF;
    const int error = in_place_ ? commit_in_place() : commit_replacing();
    abandon();
    return error;
}

int FileReplacement::commit_replacing() {
    if (existing_) {
        // Another owner can only be kept by a privileged user; the mode always is.
        if (fchown(fd_, old_owner_, old_group_) != 0) {}
        fchmod(fd_, old_mode_);
    }
    if (fsync(fd_) != 0) return errno;
    if (named_.empty()) {
        if (int error = name_temporary(named_)) {
            named_.clear();
            return error;
        }
    }
    if (rename(named_.c_str(), target_.c_str()) != 0) return errno;
    named_.clear();
    sync_folder(folder_);
    return 0;
}

// The old contents go aside first, then room for the new ones is taken, and
// only then is the file itself written; if that fails the old contents are
// written back.
int FileReplacement::commit_in_place() {
    const off_t new_size = size_of(fd_);
    const off_t old_size = size_of(old_);
    if (new_size < 0 || old_size < 0) return EIO;
    const std::string aside_dir = aside_folder();
    if (aside_dir.empty()) return EACCES;
    int aside = -1;
    std::string aside_name;
    if (int error = create_exclusive(aside_dir, (name_of(target_) + ".").c_str(), 0600, aside, aside_name))
        return error;
    int error = copy_range(old_, aside, old_size);
    if (!error && fsync(aside) != 0) error = errno;
    if (!error && new_size > 0 && fallocate(old_, 0, 0, new_size) != 0 && errno != EOPNOTSUPP) {
        error = errno;
        if (ftruncate(old_, old_size) != 0) {}
        ::close(aside);
        unlink(aside_name.c_str());
        return error;
    }
    if (error) {
        ::close(aside);
        unlink(aside_name.c_str());
        return error;
    }
    error = copy_range(fd_, old_, new_size);
    if (!error && ftruncate(old_, new_size) != 0) error = errno;
    if (!error && fsync(old_) != 0) error = errno;
    bool restored = !error;
    if (error) restored = copy_range(aside, old_, old_size) == 0 && ftruncate(old_, old_size) == 0 && fsync(old_) == 0;
    ::close(aside);
    if (restored) {
        unlink(aside_name.c_str());
    } else {
        std::fprintf(stderr, "sonatine: %s could not be written again; its old contents are kept in %s\n",
                     target_.c_str(), aside_name.c_str());
    }
    return error;
}

void FileReplacement::abandon() {
    if (fd_ >= 0) ::close(fd_);
    if (old_ >= 0) ::close(old_);
    if (!named_.empty()) unlink(named_.c_str());
    fd_ = old_ = -1;
    named_.clear();
    in_place_ = existing_ = false;
}

}  // namespace platform::kernel
