// What the desktop and the package say about Sonatine, held to one source each:
// the version is the project's, the AppStream releases are the changelog's, the
// media types that the metainfo provides are the desktop entry's, and its
// screenshot is the one in the tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/text_file.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = SONATINE_SOURCE_DIR;
const fs::path kMetainfo = kSource / "desktop/org.example.Sonatine.metainfo.xml";

// The first group of every match of `pattern` in `text`, in order.
std::vector<std::string> all(const std::string& text, const std::string& pattern) {
    std::vector<std::string> found;
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1]);
    return found;
}

std::string first(const std::string& text, const std::string& pattern) {
    const std::vector<std::string> found = all(text, pattern);
    return found.empty() ? std::string() : found.front();
}

using Release = std::pair<std::string, std::string>;  // version, YYYY-MM-DD

// Each entry of debian/changelog: its version and the date of its trailer line
// (" -- Name <address>  Mon, 04 Jan 2027 12:00:00 +0000").
std::vector<Release> changelog_releases() {
    const std::string text = sonatine_test::read_text_file(kSource / "debian/changelog");
    const std::vector<std::string> versions = all(text, R"((?:^|\n)sonatine \(([^)]+)\))");
    const std::regex trailer(R"(\n -- [^\n]*>  \w{3}, (\d{2}) (\w{3}) (\d{4}) )");
    const std::string months = "JanFebMarAprMayJunJulAugSepOctNovDec";
    std::vector<std::string> dates;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), trailer); it != std::sregex_iterator(); ++it) {
        const std::size_t month = months.find((*it)[2].str()) / 3 + 1;
        dates.push_back((*it)[3].str() + (month < 10 ? "-0" : "-") + std::to_string(month) + "-" + (*it)[1].str());
    }
    EXPECT_EQ(versions.size(), dates.size()) << "every changelog entry has one trailer line";
    std::vector<Release> releases;
    for (std::size_t i = 0; i < versions.size() && i < dates.size(); ++i) releases.emplace_back(versions[i], dates[i]);
    return releases;
}

std::vector<Release> metainfo_releases() {
    const std::string text = sonatine_test::read_text_file(kMetainfo);
    std::vector<Release> releases;
    const std::regex release(R"re(<release version="([^"]+)" date="([^"]+)")re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), release); it != std::sregex_iterator(); ++it)
        releases.emplace_back((*it)[1], (*it)[2]);
    return releases;
}

TEST(PackageMetadata, EveryPlaceTellsTheProjectsVersion) {
    const std::string version =
        first(sonatine_test::read_text_file(kSource / "CMakeLists.txt"), R"(project\(Sonatine VERSION ([0-9.]+))");
    ASSERT_FALSE(version.empty());
    const std::vector<Release> changelog = changelog_releases();
    ASSERT_FALSE(changelog.empty());
    EXPECT_EQ(changelog.front().first, version) << "the newest entry of debian/changelog";
    EXPECT_EQ(first(sonatine_test::read_text_file(kSource / "doc/sonatine.1"),
                    R"re(\.TH SONATINE 1 \S+ "Sonatine ([^"]+)")re"),
              version)
        << "the header of the manual page";
    // The About box's text is a resource of the program's own.
    EXPECT_EQ(first(sonatine_test::read_text_file(kSource / "resources/small_dialogs.cpp"), R"re("Version ([^"]+)")re"),
              version)
        << "the About box";
}

TEST(PackageMetadata, MetainfoReleasesAreTheChangelogs) {
    const std::vector<Release> changelog = changelog_releases();
    ASSERT_FALSE(changelog.empty());
    EXPECT_EQ(metainfo_releases(), changelog);
}

TEST(PackageMetadata, MetainfoProvidesTheDesktopEntrysMediaTypesAndLaunchesIt) {
    const std::string metainfo = sonatine_test::read_text_file(kMetainfo);
    const std::string launchable = first(metainfo, R"re(<launchable type="desktop-id">([^<]+)</launchable>)re");
    ASSERT_FALSE(launchable.empty());
    const std::string entry = sonatine_test::read_text_file(kSource / "desktop" / launchable);
    std::set<std::string> claimed;
    std::istringstream list(first(entry, R"((?:^|\n)MimeType=([^\n]*))"));
    for (std::string type; std::getline(list, type, ';');)
        if (!type.empty()) claimed.insert(type);
    EXPECT_FALSE(claimed.empty());
    const std::vector<std::string> provided = all(metainfo, R"(<mediatype>([^<]+)</mediatype>)");
    EXPECT_EQ(std::set<std::string>(provided.begin(), provided.end()), claimed);
    EXPECT_EQ(provided.size(), claimed.size()) << "each media type once";
    // The file is named for the component, as software centres look it up.
    EXPECT_EQ(first(metainfo, R"(<id>([^<]+)</id>)") + ".metainfo.xml", kMetainfo.filename().string());
}

// The picture's size, from its PNG header: the width and the height are the
// big-endian words at bytes 16 and 20.
std::pair<unsigned, unsigned> png_size(const std::string& png) {
    const auto word = [&](std::size_t at) {
        unsigned value = 0;
        for (std::size_t i = at; i < at + 4 && i < png.size(); ++i)
            value = value << 8 | static_cast<unsigned char>(png[i]);
        return value;
    };
    EXPECT_EQ(png.substr(1, 3), "PNG");
    return {word(16), word(20)};
}

TEST(PackageMetadata, MetainfoScreenshotIsTheTreesAtItsSize) {
    const std::string metainfo = sonatine_test::read_text_file(kMetainfo);
    const std::regex image(
        R"re(<image type="source" width="(\d+)" height="(\d+)">[^<]*/(screenshots/[^<]+)</image>)re");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(metainfo, found, image));
    const auto [width, height] = png_size(sonatine_test::read_text_file(kSource / "desktop" / found[3].str()));
    EXPECT_EQ(std::to_string(width), found[1].str());
    EXPECT_EQ(std::to_string(height), found[2].str());
}

}  // namespace
