// The media-extension table against what the desktop hands Sonatine: every
// extension of every MIME type the desktop entry claims (as the system's MIME
// database and Sonatine's own MIME package give them) plays, on the device of
// its kind, and the table holds nothing that the entry does not claim. Also
// the table as the program reads it, through GetProfileString.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "media_fixture.h"
#include "platform/dos/short_names.h"
#include "platform/media/control/media_extensions.h"
#include "tests/support/text_file.h"

namespace {

using platform::media::device_of_extension;
using platform::media::media_extensions;

constexpr char kMimeDatabase[] = "/usr/share/mime";

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// The MimeType list of the desktop entry.
std::vector<std::string> claimed_types() {
    const std::string entry =
        sonatine_test::read_text_file(std::string(SONATINE_SOURCE_DIR) + "/desktop/sonatine.desktop");
    for (const std::string& line : split(entry, '\n'))
        if (line.rfind("MimeType=", 0) == 0) return split(line.substr(9), ';');
    return {};
}

// Every glob of each MIME type, from the system's database (globs2 lines are
// "weight:type:glob") and Sonatine's own package.
std::multimap<std::string, std::string> globs_by_type() {
    std::multimap<std::string, std::string> globs;
    for (const std::string& line : split(sonatine_test::read_text_file(std::string(kMimeDatabase) + "/globs2"), '\n')) {
        if (line[0] == '#') continue;
        const auto fields = split(line, ':');
        if (fields.size() >= 3) globs.emplace(fields[1], fields[2]);
    }
    const std::string package =
        sonatine_test::read_text_file(std::string(SONATINE_SOURCE_DIR) + "/desktop/sonatine-mime.xml");
    const std::regex type_re("<mime-type type=\"([^\"]+)\">([\\s\\S]*?)</mime-type>"),
        glob_re("<glob pattern=\"([^\"]+)\"");
    for (std::sregex_iterator t(package.begin(), package.end(), type_re), end; t != end; ++t) {
        const std::string body = (*t)[2];
        for (std::sregex_iterator g(body.begin(), body.end(), glob_re); g != end; ++g) globs.emplace((*t)[1], (*g)[1]);
    }
    return globs;
}

// The database's aliases ("audio/x-flac audio/flac"), so that a claimed alias
// is checked with the globs of the type it stands for.
std::map<std::string, std::string> aliases() {
    std::map<std::string, std::string> to;
    for (const std::string& line :
         split(sonatine_test::read_text_file(std::string(kMimeDatabase) + "/aliases"), '\n')) {
        const auto fields = split(line, ' ');
        if (fields.size() == 2) to[fields[0]] = fields[1];
    }
    return to;
}

// The extension of the DOS name that a long name ending in `extension` gets.
std::string dos_extension(const std::string& extension) {
    const std::string name = "a." + extension;
    const platform::dos::ShortNames names({name});
    const std::string short_name(names.short_name(0));
    return platform::dos::dos_upper(short_name.substr(short_name.find('.') + 1));
}

}  // namespace

TEST(MediaExtensions, EveryExtensionOfEveryClaimedTypePlaysAndNoOtherIsListed) {
    ASSERT_TRUE(std::filesystem::exists(std::string(kMimeDatabase) + "/globs2"))
        << "the system's MIME database is missing: install the Debian package shared-mime-info";
    const auto types = claimed_types();
    ASSERT_FALSE(types.empty()) << "the desktop entry claims no MIME type";
    const auto globs = globs_by_type();
    const auto alias = aliases();

    std::set<std::string> claimed_extensions;
    for (std::string type : types) {
        if (alias.count(type)) type = alias.at(type);
        const std::string device = type == "audio/midi" ? "sequencer" : "waveaudio";
        const auto [first, last] = globs.equal_range(type);
        for (auto it = first; it != last; ++it) {
            const std::string& glob = it->second;
            ASSERT_TRUE(std::regex_match(glob, std::regex("\\*\\.[A-Za-z0-9]+")))
                << type << " has a glob of a form "
                << "this check does not know: " << glob;
            const std::string extension = dos_extension(glob.substr(2));
            claimed_extensions.insert(platform::dos::dos_upper(extension));
            const char* plays_on = device_of_extension(extension);
            EXPECT_NE(plays_on, nullptr) << glob << " of " << type << " (DOS ." << extension << ") plays on no device";
            if (plays_on) {
                EXPECT_EQ(plays_on, device) << glob << " of " << type;
            }
        }
    }
    // What the entry claims today, as a floor: a database that could not be
    // read must fail this, not pass it with nothing checked.
    for (const char* wanted : {"OGA", "OPU", "FLA", "KAR", "MID", "WAV", "OGG", "MP3", "RMI"})
        EXPECT_EQ(claimed_extensions.count(wanted), 1u) << wanted << " is claimed by no type of the desktop entry";
    for (const auto& row : media_extensions()) {
        EXPECT_EQ(claimed_extensions.count(platform::dos::dos_upper(row.extension)), 1u)
            << "." << row.extension << " plays, but the desktop entry claims no type that gives it";
    }
}

// A file of each extension's kind, under that extension, opens on the device
// the table names and has a length; the wave device would refuse a MIDI file,
// and the sequencer a sound file.
class MediaExtensionFiles : public media_test::MediaTest {};

TEST_F(MediaExtensionFiles, EveryExtensionOfTheTableOpensAFileOfItsKind) {
    const std::map<std::string, int> sound = {
        {"wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16},
        {"fla", SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
        {"ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
        {"oga", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
        {"opu", SF_FORMAT_OGG | SF_FORMAT_OPUS},
        {"mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III},
        {"mpg", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III},
    };
    const std::map<std::string, std::string> midi = {
        {"mid", "format0.mid"}, {"kar", "format0.mid"}, {"rmi", "tempo_changes.rmi"}};
    for (const auto& row : media_extensions()) {
        const std::string extension = row.extension;
        const std::string path = temp("file." + extension);
        if (sound.count(extension)) {
            ASSERT_STREQ(row.device, "waveaudio") << extension;
            media_test::write_sound(path, media_test::sine(48000, 48000, 1), 48000, 1, sound.at(extension));
        } else {
            ASSERT_TRUE(midi.count(extension)) << "no test file for ." << extension;
            ASSERT_STREQ(row.device, "sequencer") << extension;
            std::filesystem::copy_file(media_test::data_path(midi.at(extension)), path);
        }
        const MCIDEVICEID id = open(path);
        if (!id) continue;
        EXPECT_GT(status(id, MCI_STATUS_LENGTH), 0u) << extension;
        EXPECT_EQ(command(id, MCI_CLOSE), 0u);
    }
}

TEST(MediaExtensions, TheProgramReadsTheTableAsAProfileSection) {
    char buffer[64];
    struct Case {
        const char* section;
        const char* key;
        int size;
        std::string text;  // what the buffer holds, every zero byte included
        int result;
    } cases[] = {
        {"mci extensions", "wav", 64, std::string("waveaudio\0", 10), 9},
        {"MCI Extensions", "KAR", 64, std::string("sequencer\0", 10), 9},
        {"mci extensions", "txt", 64, std::string("none\0", 5), 4},
        {"colors", "wav", 64, std::string("none\0", 5), 4},
        {"mci extensions", "oga", 6, std::string("wavea\0", 6), 5},  // cut to the buffer
        {"mci extensions", nullptr, 9, std::string("wav\0fla\0\0", 9), 7},
    };
    for (const auto& c : cases) {
        std::fill(std::begin(buffer), std::end(buffer), '#');
        EXPECT_EQ(GetProfileString(c.section, c.key, "none", buffer, c.size), c.result) << c.section << " " << c.key;
        EXPECT_EQ(std::string(buffer, c.text.size()), c.text) << c.section << " " << c.key;
    }
    // The whole section: every extension of the table, each ended by a zero, and one more.
    std::string expected;
    for (const auto& row : media_extensions()) expected.append(row.extension).push_back('\0');
    std::fill(std::begin(buffer), std::end(buffer), '#');
    EXPECT_EQ(GetProfileString("mci extensions", nullptr, "", buffer, sizeof buffer),
              static_cast<int>(expected.size()));
    EXPECT_EQ(std::string(buffer, expected.size() + 1), expected + '\0');
}
