// file:// URIs as the desktop and the players on the bus write them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/host/file_uri.h"

namespace {

using platform::host::file_uri;
using platform::host::host_path_of_uri;

// Checks that file_uri and host_path_of_uri undo each other byte for byte, and that anything but a
// well-formed URI of a local file gives no path.
TEST(FileUri, EscapesAllButUnreservedCharactersAndComesBack) {
    const std::string path = "/home/me/My Music/50% \xC3\xA9t\xC3\xA9#1?.wav";
    const std::string uri = file_uri(path);
    EXPECT_EQ(uri, "file:///home/me/My%20Music/50%25%20%C3%A9t%C3%A9%231%3F.wav");
    EXPECT_EQ(host_path_of_uri(uri), path);
}

TEST(FileUri, ReadsOnlyLocalAbsoluteFilesWithSoundEscapes) {
    struct Case {
        std::string_view uri;
        std::optional<std::string> path;
    };
    const Case cases[] = {
        {"file:///a/b.wav", "/a/b.wav"},
        {"file://localhost/a/b.wav", "/a/b.wav"},
        {"file:///a/%41%62", "/a/Ab"},
        {"file://server/a.wav", std::nullopt},
        {"http://host/a.wav", std::nullopt},
        {"/a/b.wav", std::nullopt},
        {"file://", std::nullopt},
        {"file:///a%2", std::nullopt},
        {"file:///a%zz", std::nullopt},
        {"file:///a%00b", std::nullopt},
        {std::string_view("file:///a\0b", 11), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(host_path_of_uri(c.uri), c.path) << c.uri;
}

}  // namespace
