// What one directory change costs the browser, against `ls -f` of the same
// directory run in the same process's time, for 1,000, 10,000 and 100,000
// files with long names (every one needing a mangled short name).
//
// A change lists the directory as the browser does: the files of each of its
// three patterns and the subdirectories. The first listing after a change
// reads the directory; the rest of the change uses that read. The directory's
// modification time is dated back before timing, as a music folder's is: a
// directory changed within the last seconds is read afresh on every listing.
#include "platform/dos/drives.h"
#include "platform/dos/listing.h"
#include "platform/user.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

template <typename F>
double milliseconds_per_round(int rounds, F&& f) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) f();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / rounds;
}

void date_back(const std::string& path) {
    const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}

std::size_t directory_change(const std::string& root) {
    // A new stamp, so that the change reads the directory as a real one does.
    date_back(root);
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

    const int rounds = files >= 100000 ? 3 : 20;
    std::size_t listed = 0;
    const double change = milliseconds_per_round(rounds, [&] { listed = directory_change(root); });
    const std::string command = "ls -f '" + root + "' > /dev/null";
    const double ls = milliseconds_per_round(rounds, [&] { std::system(command.c_str()); });
    std::printf("%7d files: directory change %8.2f ms, ls -f %8.2f ms, ratio %.2f\n", files, change, ls, change / ls);
    std::filesystem::remove_all(root);
    return listed == static_cast<std::size_t>(files);
}

}  // namespace

int main() {
    bool all = true;
    for (int files : {1000, 10000, 100000}) all = measure(files) && all;
    return all ? 0 : 1;
}
