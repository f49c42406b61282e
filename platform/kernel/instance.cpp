#include "platform/kernel/instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/kernel/shared_classes.h"

namespace platform::kernel {

namespace {

// The instance handle of this task and the one that stands for another running
// instance of the program.
constexpr HINSTANCE kTaskInstance = 0x0100;
constexpr HINSTANCE kOtherInstance = 0x0102;

std::string runtime_directory() {
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && *xdg) return xdg;
    std::string dir = "/tmp/sonatine-" + std::to_string(getuid());
    mkdir(dir.c_str(), 0700);
    return dir;
}

std::string instance_file(const std::string& suffix) {
    std::string name = std::filesystem::path(module_host_path()).filename().string();
    if (name.empty()) name = "sonatine";
    return runtime_directory() + "/" + name + suffix;
}

// Never destroyed: its wake handler lives in the window manager, which may go
// first when the process ends.
SharedClasses& shared_classes() {
    static SharedClasses& shared = *new SharedClasses(instance_file(".instance.classes"));
    return shared;
}

HINSTANCE decide_previous_instance() {
    if (is_first_instance()) {
        shared_classes().start_publishing();
        return 0;
    }
    return shared_classes().adopt() ? kOtherInstance : 0;
}

// Holds the lock for the life of the process: the descriptor is never closed,
// so the lock goes only when the process ends.
bool take_instance_lock() {
    std::string path = instance_file(".instance.lock");
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return true;  // no place for a lock: behave as the only instance
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    close(fd);
    return false;
}

}  // namespace

HINSTANCE task_instance() { return kTaskInstance; }

std::string module_host_path() {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : p.string();
}

std::string module_file_path() { return module_file_for(module_host_path()); }

std::string module_file_for(const std::string& executable) {
    const std::filesystem::path exe = executable;
    if (exe.empty() || exe.parent_path().filename() != "bin") return exe.string();
    const std::filesystem::path data = exe.parent_path().parent_path() / "share" / exe.filename();
    std::error_code ec;
    return std::filesystem::is_directory(data, ec) ? (data / exe.filename()).string() : exe.string();
}

bool is_first_instance() {
    static const bool first = take_instance_lock();
    return first;
}

HINSTANCE previous_instance() {
    static const HINSTANCE previous = decide_previous_instance();
    return previous;
}

void class_registered(const WNDCLASS& wc) { shared_classes().registered(wc); }

}  // namespace platform::kernel
