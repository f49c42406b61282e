// What one directory change costs the browser, against `ls -f` of the same
// directory run side by side (a process of its own, so its start is counted),
// for 1,000, 10,000 and 100,000 files with long names, every one needing a
// mangled short name. Wall time is the median round; CPU time is per round,
// and per file so that a cost that grows faster than the directory shows.
//
// A change lists the directory as the browser does: the files of each of its
// three patterns and the subdirectories. The first listing after a change
// reads the directory; the rest of the change uses that read. The directory's
// modification time is dated back before timing, as a music folder's is: a
// directory changed within the last seconds is read afresh on every listing.
#include "platform/dos/drives.h"
#include "platform/hosts/headless/headless_host.h"
#include "platform/dos/listing.h"
#include "platform/kernel/host_in_use.h"
#include "platform/platform.h"
#include "platform/user.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Cost {
    double wall_ms;  // the median round
    double cpu_ms;   // per round, user and system, children included
};

double cpu_ms_now() {
    rusage self{}, children{};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_CHILDREN, &children);
    auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(self.ru_utime) + ms(self.ru_stime) + ms(children.ru_utime) + ms(children.ru_stime);
}

// The median and not the mean, so that a round slowed by another program on
// the machine does not count.
template <typename F>
Cost cost_per_round(int rounds, F&& f) {
    std::vector<double> walls;
    const double cpu_start = cpu_ms_now();
    for (int i = 0; i < rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        f();
        walls.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(walls.begin(), walls.end());
    return {walls[walls.size() / 2], (cpu_ms_now() - cpu_start) / rounds};
}

void date_back(const std::string& path) {
    const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}

// A change into a folder untouched for a while (its modification time dated
// back, so that its read may be kept), or into one that has just got a file, as
// a folder being filled has: that one is read again at every change.
std::size_t directory_change(const std::string& root, bool just_changed, int& added) {
    if (just_changed)
        std::ofstream(root + "/Added while listing " + std::to_string(added++) + ".txt") << 'x';
    else
        date_back(root);  // a new stamp, so that the change reads the directory as a real one does
    std::size_t listed = 0;
    for (const char* pattern : {"c:\\*.wav", "c:\\*.mid", "c:\\*.rmi"}) {
        listed += platform::dos::list_entries(pattern, DDL_READWRITE).size();
    }
    listed += platform::dos::list_entries("c:\\*.*", DDL_EXCLUSIVE | DDL_DIRECTORY).size();
    return listed;
}

bool measure(int files) {
    char name[] = "/tmp/sonatine-bench-XXXXXX";
    if (!mkdtemp(name)) return false;
    const std::string root = name;
    for (int i = 0; i < files; ++i) {
        std::ofstream(root + "/Evening concert recording " + std::to_string(i) + (i % 3 ? ".wav" : ".mid")) << 'x';
    }
    setenv("SONATINE_DRIVES", ("C=" + root).c_str(), 1);
    platform::dos::reload_drives();

    const int rounds = files >= 100000 ? 9 : 21;
    std::size_t listed = 0;
    int added = 0;
    bool all_listed = true;
    for (bool just_changed : {false, true}) {
        const Cost change = cost_per_round(rounds, [&] {
            listed = directory_change(root, just_changed, added);
            all_listed = all_listed && listed == static_cast<std::size_t>(files);
        });
        const std::string command = "ls -f '" + root + "' > /dev/null";
        const Cost ls = cost_per_round(rounds, [&] {
            if (just_changed) std::ofstream(root + "/Added while listing " + std::to_string(added++) + ".txt") << 'x';
            std::system(command.c_str());
        });
        std::printf(
            "%7d files%s: directory change %7.2f ms (cpu %7.2f, %.2f us a file), ls -f %7.2f ms (cpu %7.2f), ratio "
            "%.2f (cpu %.2f)\n",
            files, just_changed ? ", a file just added" : "", change.wall_ms, change.cpu_ms,
            change.cpu_ms * 1000 / files, ls.wall_ms, ls.cpu_ms, change.wall_ms / ls.wall_ms,
            change.cpu_ms / ls.cpu_ms);
    }
    std::filesystem::remove_all(root);
    return all_listed;
}

}  // namespace

int main() {
    // The program's clock: the listings of one change are made together by it.
    platform::host::headless::HeadlessHost host;
    platform::Platform platform;
    platform::kernel::install_host(host.interfaces());
    bool all = true;
    for (int files : {1000, 10000, 100000}) all = measure(files) && all;
    return all ? 0 : 1;
}
