// What a dropped folder or drive gives the queue: the files of every type the
// media services play and nothing else, with paths of one backslash each, a
// drive's root as any folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/shellapi/media_session.h"
#include "tests/support/sonatine_session.h"

namespace {

using platform::shellapi::media_session;
using sonatine_test::SonatineSession;
using Names = std::vector<std::string>;

class DroppedFilesTest : public ::testing::Test {
protected:
    Names queue() const { return s.list_items(IDC_QUEUELIST); }
    std::string host(const std::string& dosRelative) const { return s.drives.host(dosRelative).string(); }
    void drop(const std::vector<std::string>& paths) { s.h.drop_files(hwndQueue, 5, 5, paths); }

    // D: with a subfolder in its root.
    SonatineSession s{"D={tmp}"};
};

TEST_F(DroppedFilesTest, AFolderGivesEveryTypeTheDesktopHandsOverAndNothingElse) {
    for (const char* f : {"bell.oga", "Karaoke Night.kar", "song.midi", "tune.flac", "voice.opus", "talk.mpga", "a.mp3",
                          "b.ogg", "c.wav", "d.mid", "e.rmi", "notes.txt", "cover.jpg", "clip.mkv"})
        s.write_file(std::string("sounds\\") + f, "x");
    s.start();
    drop({host("sounds")});
    EXPECT_EQ(queue(),
              (Names{"c:\\sounds\\a.mp3", "c:\\sounds\\b.ogg", "c:\\sounds\\bell.oga", "c:\\sounds\\c.wav",
                     "c:\\sounds\\d.mid", "c:\\sounds\\e.rmi", "c:\\sounds\\kara~8uu.kar", "c:\\sounds\\song~sjq.mid",
                     "c:\\sounds\\talk~2s1.mpg", "c:\\sounds\\tune~euh.fla", "c:\\sounds\\voic~7qx.opu"}));
}

TEST_F(DroppedFilesTest, ADroppedRootQueuesItsFilesWithOneBackslash) {
    const auto d = s.drives.extra(0);
    for (const char* f : {"Track 2.wav", "Track 10.wav", "notes.txt", "sub/deep.wav"}) {
        std::filesystem::create_directories((d / f).parent_path());
        std::ofstream(d / f) << "x";
    }
    s.write_file("top.mid", "x");
    s.start();
    drop({d.string(), s.drives.c().string()});
    EXPECT_EQ(queue(), (Names{"d:\\tra2~iln.wav", "d:\\tr10~qy5.wav", "c:\\top.mid"}));
    EXPECT_TRUE(s.h.beeps().empty());
}

// A root without subfolders once had no entry that said it was a folder, and
// was queued as a file of its own.
TEST_F(DroppedFilesTest, ARootOnTheCommandLineQueuesItsFiles) {
    s.write_wave("a.wav", 0.5);
    s.write_wave("b.wav", 0.5);
    media_session().open_at_start({s.drives.c().string()});
    s.start();
    EXPECT_EQ(queue(), (Names{"c:\\a.wav", "c:\\b.wav"}));
}

}  // namespace
