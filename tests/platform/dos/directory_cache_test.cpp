#include "platform/dos/directory_cache.h"

#include "dos_fixture.h"
#include "harness/harness.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

using platform::dos::directories;

class DirectoryCacheTest : public DosFixture {
protected:
    // Dates a directory's last change back, as a music folder untouched for a
    // while has it; only such a directory's read may be kept.
    void settle(const std::string& host_dir) {
        const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, host_dir.c_str(), times, 0), 0);
    }
    std::vector<std::string> names(const std::string& host_dir) {
        std::vector<std::string> out;
        const auto directory = directories().read(host_dir);
        for (std::size_t i = 0; i < directory->size(); ++i) out.emplace_back(directory->entry(i).host_name);
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(DirectoryCacheTest, ASettledDirectoryIsReadOnceAndEveryChangeIsSeen) {
    const std::string music = dir("music");
    file("music/a.wav");
    settle(music);
    const auto first = directories().read(music);
    EXPECT_EQ(directories().read(music), first);  // the same read, not a new one

    struct Change {
        const char* what;
        std::function<void()> make;
        std::vector<std::string> expected;
    } changes[] = {
        {"a file added", [&] { file("music/b.wav"); }, {"a.wav", "b.wav"}},
        {"a file renamed", [&] { std::filesystem::rename(music + "/a.wav", music + "/c.wav"); }, {"b.wav", "c.wav"}},
        {"a file removed", [&] { std::filesystem::remove(music + "/b.wav"); }, {"c.wav"}},
    };
    for (const auto& change : changes) {
        change.make();
        EXPECT_EQ(names(music), change.expected) << change.what;
        settle(music);
        EXPECT_EQ(names(music), change.expected) << change.what << ", once settled";
    }
}

TEST_F(DirectoryCacheTest, ADirectoryChangedJustNowIsReadAfreshEachTime) {
    const std::string music = dir("music");
    file("music/a.wav");
    const auto first = directories().read(music);
    EXPECT_NE(directories().read(music), first);
    EXPECT_EQ(directories().read(base_.string() + "/missing"), nullptr);
}

// With the host's clock: the listings of one change share the read of a
// directory changed just now, a change since is seen at once, and a moment
// later the directory is read afresh.
TEST_F(DirectoryCacheTest, ListingsMadeTogetherShareTheReadOfADirectoryChangedJustNow) {
    platform::harness::Harness h;
    const std::string music = dir("music");
    file("music/a.wav");
    const auto first = directories().read(music);
    EXPECT_EQ(directories().read(music), first);
    h.advance(platform::dos::DirectoryCache::kSnapshotMs - 1);
    EXPECT_EQ(directories().read(music), first);
    file("music/b.wav");
    EXPECT_EQ(names(music), (std::vector<std::string>{"a.wav", "b.wav"}));
    const auto second = directories().read(music);
    h.advance(platform::dos::DirectoryCache::kSnapshotMs);
    EXPECT_NE(directories().read(music), second);
}

TEST_F(DirectoryCacheTest, OnlyTheLatestFewDirectoriesAreKept) {
    std::vector<std::string> dirs;
    std::vector<std::shared_ptr<const platform::dos::HostDirectory>> reads;
    for (std::size_t i = 0; i <= platform::dos::DirectoryCache::kKeptDirectories; ++i) {
        dirs.push_back(dir("d" + std::to_string(i)));
        settle(dirs.back());
        reads.push_back(directories().read(dirs.back()));
    }
    EXPECT_EQ(directories().read(dirs.back()), reads.back());
    EXPECT_NE(directories().read(dirs.front()), reads.front());
}
