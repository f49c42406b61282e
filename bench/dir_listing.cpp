// Listing a directory of 10,000 files with long names, every one needing a
// short name, against a plain readdir of the same directory.
#include "platform/dos/drives.h"
#include "platform/dos/listing.h"
#include "platform/kernel/task.h"
#include "platform/user.h"

#include <dirent.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kFiles = 10000;
constexpr int kRounds = 20;

template <typename F>
double milliseconds_per_round(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRounds; ++i) f();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / kRounds;
}

std::size_t plain_readdir(const std::string& path) {
    std::vector<std::string> names;
    DIR* dir = opendir(path.c_str());
    while (const dirent* e = readdir(dir)) names.emplace_back(e->d_name);
    closedir(dir);
    return names.size();
}

}  // namespace

int main() {
    platform::kernel::Task task;
    char name[] = "/tmp/sonatine-bench-XXXXXX";
    if (!mkdtemp(name)) return 1;
    const std::string root = name;
    for (int i = 0; i < kFiles; ++i) {
        std::ofstream(root + "/Evening concert recording " + std::to_string(i) + ".wav") << 'x';
    }
    setenv("SONATINE_DRIVES", ("C=" + root).c_str(), 1);
    platform::dos::reload_drives();

    std::size_t listed = 0, read = 0;
    const double listing = milliseconds_per_round([&] { listed = platform::dos::list_entries("c:\\*.wav", DDL_READWRITE).size(); });
    const double baseline = milliseconds_per_round([&] { read = plain_readdir(root); });
    std::printf("files: %zu listed, %zu read by readdir\n", listed, read);
    std::printf("listing with short names: %.2f ms per listing\n", listing);
    std::printf("plain readdir:            %.2f ms per listing\n", baseline);
    std::printf("ratio:                    %.1f\n", listing / baseline);
    std::filesystem::remove_all(root);
    return listed == kFiles ? 0 : 1;
}
