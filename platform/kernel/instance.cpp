#include "platform/kernel/instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace platform::kernel {

namespace {

// The instance handle of this task and the one that stands for another running
// instance of the program.
constexpr HINSTANCE kTaskInstance = 0x0100;
constexpr HINSTANCE kOtherInstance = 0x0102;

// A folder of this user's that no one else may enter, itself no link.
bool private_folder(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() && (st.st_mode & 077) == 0;
}

// Takes the lock into fd, held until fd is closed; false when another instance
// holds it. With no place for a lock, behaves as the only instance.
bool take_instance_lock(int& fd) {
    const std::string path = instance_file(".instance.lock");
    fd = path.empty() ? -1 : open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    struct stat st {};
    if (fd >= 0 && (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != getuid())) {
        close(fd);
        fd = -1;
    }
    if (fd < 0) {
        std::fprintf(stderr, "sonatine: no private place for the instance lock (%s); running as the only instance\n",
                     path.empty() ? "the runtime folder is not this user's alone" : path.c_str());
        return true;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    close(fd);
    fd = -1;
    return false;
}

}  // namespace

std::string instance_file(const std::string& suffix) {
    const std::string folder = runtime_folder();
    if (folder.empty()) return std::string();
    std::string name = std::filesystem::path(module_host_path()).filename().string();
    if (name.empty()) name = "sonatine";
    return folder + "/" + name + suffix;
}

TaskInstance::TaskInstance() = default;

TaskInstance::~TaskInstance() {
    if (lock_ >= 0) close(lock_);
}

bool TaskInstance::is_first() {
    // The answer must be kept: a second attempt would open the file anew and be refused by this
    // task's own lock.
    if (!first_) first_ = take_instance_lock(lock_);
    return *first_;
}

HINSTANCE TaskInstance::previous() {
    if (!previous_) {
        if (is_first()) {
            if (sharing_.publish) sharing_.publish();
            previous_ = 0;
        } else {
            previous_ = sharing_.adopt && sharing_.adopt() ? kOtherInstance : 0;
        }
    }
    return *previous_;
}

std::string runtime_folder() {
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && *xdg == '/' && private_folder(xdg)) return xdg;
    std::error_code error;
    std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    if (error) temporary = "/tmp";
    const std::string folder = (temporary / ("sonatine-" + std::to_string(getuid()))).string();
    // Made private if it is not there; what is there is checked, not trusted.
    mkdir(folder.c_str(), 0700);
    return private_folder(folder) ? folder : std::string();
}

HINSTANCE task_instance() { return kTaskInstance; }

std::string module_host_path() {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : p.string();
}

std::string module_file_path() { return module_file_for(module_host_path()); }

std::string module_file_for(const std::string& executable) {
    const std::filesystem::path exe = executable;
    // For example, /opt/x/bin/app becomes /opt/x/share/app/app when /opt/x/share/app is a folder.
    // Whether that last file exists is not checked; otherwise the executable's own path is
    // returned.
    if (exe.empty() || exe.parent_path().filename() != "bin") return exe.string();
    const std::filesystem::path data = exe.parent_path().parent_path() / "share" / exe.filename();
    std::error_code ec;
    return std::filesystem::is_directory(data, ec) ? (data / exe.filename()).string() : exe.string();
}

bool is_first_instance() { return instance().is_first(); }

HINSTANCE previous_instance() { return instance().previous(); }

}  // namespace platform::kernel
