#include "platform/dos/host_directory.h"

#include "dos_fixture.h"

#include <string>

using platform::dos::HostDirectory;

using HostDirectoryLookup = DosFixture;

// Every entry is found by its exact host name, names alike but for case are
// told apart, and a name that is not there is not found.
TEST_F(HostDirectoryLookup, FindsEachEntryByItsExactHostName) {
    std::vector<std::string> names;
    for (int i = 0; i < 300; ++i) names.push_back("Evening concert recording " + std::to_string(i) + ".wav");
    names.insert(names.end(), {"song.wav", "Song.wav", "SONG.WAV", "é.wav"});
    for (const std::string& name : names) file("big/" + name);
    dir("big/Sub folder");
    const auto directory = HostDirectory::read(base_.string() + "/big");
    ASSERT_TRUE(directory);
    ASSERT_EQ(directory->size(), names.size() + 1);
    for (const std::string& name : names) {
        const auto entry = directory->find_host(name);
        ASSERT_TRUE(entry) << name;
        EXPECT_EQ(entry->host_name, name);
        EXPECT_FALSE(entry->directory) << name;
    }
    const auto sub = directory->find_host("Sub folder");
    ASSERT_TRUE(sub);
    EXPECT_TRUE(sub->directory);
    for (const char* absent : {"sOng.wav", "Evening concert recording 300.wav", "Sub folder/", "", "SUBFOL~1"}) {
        EXPECT_FALSE(directory->find_host(absent)) << absent;
    }
    const auto empty = HostDirectory::read(dir("empty"));
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->find_host("song.wav"));
}
