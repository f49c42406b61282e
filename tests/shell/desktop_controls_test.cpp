// The desktop reaching the main window: files dropped from the file manager or
// opened with Sonatine, the media keys, and the media controls that the session
// bus drives, each acting as the window's own buttons do.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/shellapi.h"
#include "platform/shellapi/drop_table.h"
#include "platform/shellapi/media_session.h"
#include "tests/support/sonatine_session.h"

namespace {

using platform::shellapi::media_session;
using platform::shellapi::Playback;
using sonatine_test::SonatineSession;
using Names = std::vector<std::string>;

// A fixture that acts on the main window from the desktop's side and reads the result back from
// the window and from the media session. Each test gets a fresh session, writes its wave files to
// the emulated drive, starts the program and then drops files, presses media keys or calls
// media_session(). What follows is checked in the queue list, the status field, the check boxes
// and the session's own track, position and change flags. Reading changes() or take_seeked() uses
// up what it reports, so the order of those reads matters. A responder for a modal box must be
// registered before the call that opens the box.
class DesktopControlsTest : public ::testing::Test {
protected:
    Names queue() const { return s.list_items(IDC_QUEUELIST); }
    // Drops and opens carry host paths, while the queue shows DOS names: "a.wav" goes in as its
    // host path and comes back as "c:\a.wav".
    std::string host(const std::string& dosRelative) const { return s.drives.host(dosRelative).string(); }
    void drop(const std::vector<std::string>& paths) { s.h.drop_files(hwndQueue, 5, 5, paths); }
    // Two seconds of a and one of b, queued, nothing playing.
    void queue_two() {
        s.write_wave("a.wav", 2.0);
        s.write_wave("b.wav", 1.0);
        s.start();
        drop({host("a.wav"), host("b.wav")});
        // Discards the flags raised by starting and queueing, so that a test's first read reports
        // only its own actions.
        media_session().changes();
    }

    SonatineSession s;
};

TEST_F(DesktopControlsTest, DroppedFilesAreQueuedByKindAndTheUnnamableRefused) {
    s.write_wave("a.wav", 0.1);
    s.write_file("b.mid", "x");
    for (const char* f : {"music\\z.wav", "music\\a.mid", "music\\c.rmi", "music\\notes.txt", "music\\sub\\deep.wav",
                          "music\\b.mp3", "music\\d.ogg"})
        s.write_file(f, "x");
    s.write_file("lists\\two.pla", std::string("c:\\x.wav\0\r\nc:\\y.mid\0\r\n", 22));
    std::string deep;
    for (int i = 0; i < 9; ++i) deep += "d123456789\\";
    deep += "long.wav";
    s.write_file(deep, "x");
    const auto outside =
        std::filesystem::temp_directory_path() / ("sonatine-outside-" + std::to_string(getpid()) + ".wav");
    std::ofstream(outside) << "x";
    s.start();

    drop({host("a.wav"), host("music"), host("lists\\two.pla"), outside.string(), host(deep), host("b.mid")});
    std::filesystem::remove(outside);

    const Names expected = {"c:\\a.wav",        "c:\\music\\a.mid", "c:\\music\\b.mp3",
                            "c:\\music\\c.rmi", "c:\\music\\d.ogg", "c:\\music\\z.wav",
                            "c:\\x.wav",        "c:\\y.mid",        "c:\\b.mid"};
    EXPECT_EQ(queue(), expected);
    EXPECT_EQ(s.h.beeps().size(), 2u);  // outside every drive, and past 79 characters
    EXPECT_EQ(platform::shellapi::drops().in_flight(), 0u);
    EXPECT_EQ(s.text(IDC_STATUS), "Ready");  // a drop queues; it does not play
}

// Gone between the drop and its reading, as by Open playlist of a vanished file.
TEST_F(DesktopControlsTest, ADroppedPlaylistThatCannotBeReadSaysSo) {
    s.start();
    bool told = false;
    s.h.respond([&](platform::harness::Harness& h) {
        told = h.window_text(h.top_window()) == "Error!";
        h.key(VK_RETURN);
    });
    drop({host("gone.pla")});
    EXPECT_TRUE(told);
    EXPECT_TRUE(queue().empty());
}

TEST_F(DesktopControlsTest, GuardsHoldWithNothingQueuedOrPlaying) {
    s.start();
    EXPECT_FALSE(media_session().can_play());
    EXPECT_FALSE(media_session().can_pause());
    EXPECT_FALSE(media_session().can_go_next());
    // Any message box here would leave the harness waiting: a Hang fails the test.
    media_session().next();
    media_session().pause();
    media_session().play_pause();
    media_session().play();
    media_session().seek_by(1000000);
    s.h.run_until_idle();
    EXPECT_EQ(s.text(IDC_STATUS), "Ready");
    EXPECT_EQ(media_session().playback(), Playback::Stopped);
    EXPECT_FALSE(media_session().track().has_value());
    // Refused calls must not raise flags either, or listeners would be told of changes that never
    // happened.
    EXPECT_EQ(media_session().changes(), 0u);

    // The media key is the Play button, and gets the button's answer.
    std::string told;
    s.h.respond([&](platform::harness::Harness& h) {
        told = h.window_text(h.top_window());
        h.key(VK_RETURN);
    });
    s.h.key(VK_MEDIA_PLAY_PAUSE);
    EXPECT_EQ(told, "Play Error");
    EXPECT_EQ(s.text(IDC_STATUS), "Ready");
}

TEST_F(DesktopControlsTest, TransportFollowsTheButtonsAndReportsTheOpenFile) {
    queue_two();
    EXPECT_TRUE(media_session().can_play());
    EXPECT_FALSE(media_session().can_pause());

    media_session().play_pause();
    s.h.advance(300);
    EXPECT_EQ(s.text(IDC_STATUS), "Playing");
    EXPECT_EQ(media_session().playback(), Playback::Playing);
    EXPECT_EQ(media_session().changes(), platform::shellapi::kPlaybackChanged | platform::shellapi::kTrackChanged |
                                             platform::shellapi::kAbilitiesChanged);
    auto first = media_session().track();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->title, "a.wav");
    EXPECT_EQ(first->url, "file://" + host("a.wav"));
    EXPECT_EQ(first->length_us, 2000000);
    EXPECT_GT(media_session().position_us(), 0);

    // Playing on is no seek; a page of the scroll bar is.
    s.h.advance(200);
    media_session().changes();
    EXPECT_FALSE(media_session().take_seeked().has_value());
    RECT bar{};
    GetClientRect(hwndScroll, &bar);
    s.h.click(hwndScroll, bar.right - 20, bar.bottom / 2);
    media_session().changes();
    auto paged = media_session().take_seeked();
    ASSERT_TRUE(paged.has_value());
    EXPECT_GT(*paged, 1200000);

    media_session().pause();
    EXPECT_EQ(s.text(IDC_STATUS), "Paused");
    media_session().pause();  // the toggle is not sent twice
    EXPECT_EQ(s.text(IDC_STATUS), "Paused");
    media_session().play();
    EXPECT_EQ(s.text(IDC_STATUS), "Playing");

    media_session().set_position(first->track_id, 1500000);
    auto seeked = media_session().take_seeked();
    ASSERT_TRUE(seeked.has_value());
    EXPECT_NEAR(static_cast<double>(*seeked), 1500000.0, 100000.0);
    media_session().set_position("/org/sonatine/track/0", 0);  // not the open file: ignored
    EXPECT_FALSE(media_session().take_seeked().has_value());

    media_session().seek_by(-600000);
    seeked = media_session().take_seeked();
    ASSERT_TRUE(seeked.has_value());
    EXPECT_NEAR(static_cast<double>(*seeked), 900000.0, 100000.0);

    // A step past the end is Next.
    media_session().seek_by(5000000);
    auto second = media_session().track();
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->title, "b.wav");
    EXPECT_NE(second->track_id, first->track_id);
    EXPECT_EQ(media_session().changes() & platform::shellapi::kTrackChanged, platform::shellapi::kTrackChanged);

    media_session().stop();
    EXPECT_EQ(s.text(IDC_STATUS), "Stopped");
    EXPECT_EQ(s.h.window_text(hwndMain), "Sonatine");
    EXPECT_FALSE(media_session().track().has_value());
}

TEST_F(DesktopControlsTest, LoopAndShuffleMirrorTheCheckBoxesBothWays) {
    s.start();
    media_session().set_loop(true);
    media_session().set_shuffle(true);
    EXPECT_EQ(IsDlgButtonChecked(hwndMain, IDC_CONTINUOUS), 1u);
    EXPECT_EQ(IsDlgButtonChecked(hwndMain, IDC_RANDOM), 1u);
    EXPECT_EQ(continuousPlay, 1);
    EXPECT_EQ(randomPlay, 1);
    media_session().set_loop(true);  // already on: not toggled back
    EXPECT_EQ(continuousPlay, 1);
    EXPECT_EQ(media_session().changes(), platform::shellapi::kLoopChanged | platform::shellapi::kShuffleChanged);

    s.press(IDC_CONTINUOUS);
    EXPECT_FALSE(media_session().loop());
    EXPECT_TRUE(media_session().shuffle());
    EXPECT_EQ(media_session().changes(), platform::shellapi::kLoopChanged);
}

TEST_F(DesktopControlsTest, MediaKeysActAsTheButtons) {
    queue_two();
    s.h.key(VK_MEDIA_PLAY_PAUSE);
    EXPECT_EQ(s.text(IDC_STATUS), "Playing");
    s.h.key(VK_MEDIA_PLAY_PAUSE);
    EXPECT_EQ(s.text(IDC_STATUS), "Paused");
    s.h.key(VK_MEDIA_NEXT_TRACK);
    ASSERT_TRUE(media_session().track().has_value());
    EXPECT_EQ(media_session().track()->title, "b.wav");
    s.h.key(VK_MEDIA_STOP);
    EXPECT_EQ(s.text(IDC_STATUS), "Stopped");
    EXPECT_EQ(GetFocus(), s.item(IDC_PLAY));  // the focused button saw no key
}

TEST_F(DesktopControlsTest, NothingButRaiseWhileAModalDialogIsOpen) {
    queue_two();
    bool refused = false;
    // Runs while the About box is open, because the command below returns only once Enter has
    // closed it.
    s.h.respond([&](platform::harness::Harness& h) {
        media_session().play_pause();
        // The queue holds two files, so only the open dialog can make can_play() false.
        refused = !media_session().can_play() && s.text(IDC_STATUS) == "Ready";
        h.key(VK_RETURN);
    });
    s.command(IDM_ABOUT);
    EXPECT_TRUE(refused);
    // The refused play must not be kept and carried out once the dialog has closed.
    EXPECT_NE(s.text(IDC_STATUS), "Playing");
}

TEST_F(DesktopControlsTest, RaiseBringsTheWindowBackAndQuitIsExit) {
    s.start();
    s.h.minimize_window(hwndMain);
    ASSERT_TRUE(IsIconic(hwndMain));
    media_session().raise();
    s.h.run_until_idle();
    EXPECT_FALSE(IsIconic(hwndMain));
    EXPECT_EQ(GetActiveWindow(), hwndMain);

    media_session().quit();
    s.h.run_until_idle();
    EXPECT_FALSE(IsWindow(hwndMain));
    EXPECT_TRUE(s.h.quit_seen());
    // The session lets go of its window when that is destroyed, so later calls have no stale
    // handle to use.
    EXPECT_EQ(media_session().window(), 0);
}

TEST_F(DesktopControlsTest, FilesFromTheCommandLineAreQueuedAndPlayed) {
    s.write_wave("a.wav", 1.0);
    s.write_wave("b.wav", 1.0);
    // Given before start(), when there is no window yet; start-up then queues the files and plays.
    media_session().open_at_start({host("a.wav"), host("b.wav")});
    s.start();
    EXPECT_EQ(queue(), (Names{"c:\\a.wav", "c:\\b.wav"}));
    EXPECT_EQ(s.text(IDC_STATUS), "Playing");

    // Opened while playing: queued behind, and the play goes on.
    s.write_wave("c.wav", 1.0);
    media_session().open({host("c.wav")});
    s.h.run_until_idle();
    EXPECT_EQ(queue().size(), 3u);
    // Still the first file: opening c.wav neither restarts the play nor skips to the new entry.
    EXPECT_EQ(media_session().track()->title, "a.wav");
}

}  // namespace

namespace {

// A file handed over (a second start, the file manager's Open With) is heard
// when nothing plays: a queue that already holds another file starts at the
// first handed-over one. While the queue plays, is paused or waits between
// files, the file only joins the queue.
TEST_F(DesktopControlsTest, AHandOffPlaysWhatWasHandedOverWhenNothingPlays) {
    enum class Before { kIdle, kPlaying, kPaused, kStopped, kBetweenFiles };
    const struct {
        const char* what;
        Before before;
        const char* heard;  // the file playing afterwards, or nothing
    } cases[] = {
        {"idle", Before::kIdle, "Rear_Left.wav"},          {"playing", Before::kPlaying, "Front_Center.wav"},
        {"paused", Before::kPaused, "Front_Center.wav"},   {"after Stop", Before::kStopped, "Rear_Left.wav"},
        {"between files", Before::kBetweenFiles, nullptr},
    };
    s.write_wave("Front_Center.wav", 1.0);
    s.write_wave("Rear_Left.wav", 1.0);
    s.write_wave("Side.wav", 1.0);
    s.start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s.press(IDC_CLEAR);
        drop({host("Front_Center.wav"), host("Side.wav")});
        delaySeconds = c.before == Before::kBetweenFiles ? 5 : 0;
        if (c.before != Before::kIdle) s.press(IDC_PLAY);
        if (c.before == Before::kPaused) s.press(IDC_PAUSE);
        if (c.before == Before::kStopped) s.press(IDC_STOP);
        if (c.before == Before::kBetweenFiles) s.h.advance(1300);

        media_session().open({host("Rear_Left.wav")});
        s.h.run_until_idle();
        EXPECT_EQ(queue().size(), 3u);
        const auto track = media_session().track();
        EXPECT_EQ(track ? track->title : std::string(), c.heard ? c.heard : "");
        if (c.before == Before::kPaused) EXPECT_EQ(media_session().playback(), Playback::Paused);
        s.press(IDC_STOP);
        if (c.before == Before::kBetweenFiles) {
            // The pause is not cut short: the queue goes on to its next entry.
            s.h.advance(5000);
            ASSERT_TRUE(media_session().track().has_value());
            EXPECT_EQ(media_session().track()->title, "Side.wav");
            s.press(IDC_STOP);
        }
    }
}

// Thirty requests to open a damaged file arrive at once, and more while its
// error is shown: one play starts, one box is shown, and every file is queued.
TEST_F(DesktopControlsTest, ABurstOfRequestsStartsOnePlay) {
    s.write_file("damaged.wav", std::string(300, 'x'));
    s.start();
    bool claimed_during_box = true;
    s.h.respond([&](platform::harness::Harness& h) {
        EXPECT_EQ(h.window_text(h.top_window()), "Open Error!");
        claimed_during_box = media_session().claim_start();
        media_session().open({host("damaged.wav")}, claimed_during_box);
        h.key(VK_RETURN);
    });
    std::vector<bool> claims;
    for (int i = 0; i < 30; ++i) claims.push_back(media_session().claim_start());
    EXPECT_EQ(std::count(claims.begin(), claims.end(), true), 1);
    for (bool claimed : claims) {
        media_session().open({host("damaged.wav")}, claimed);
        if (claimed) media_session().release_start();
    }
    s.h.run_until_idle();
    EXPECT_FALSE(claimed_during_box);
    EXPECT_EQ(queue().size(), 31u);
    EXPECT_TRUE(media_session().claim_start()) << "the claim is free again";
}

// The desktop's seeks are any 64-bit offset: the sum saturates, so a step far
// forward goes on to the next file and one far back lands on the start.
TEST_F(DesktopControlsTest, SeeksOfAnyOffsetSaturate) {
    queue_two();
    s.press(IDC_PLAY);
    s.h.advance(700);
    media_session().seek_by(INT64_MIN);
    ASSERT_TRUE(media_session().track().has_value());
    EXPECT_EQ(media_session().track()->title, "a.wav");
    EXPECT_LT(media_session().position_us(), 300000);
    media_session().seek_by(INT64_MAX);
    ASSERT_TRUE(media_session().track().has_value());
    EXPECT_EQ(media_session().track()->title, "b.wav");
}

TEST_F(DesktopControlsTest, OnlyFilesADosPathNamesCanBeOpened) {
    s.start();
    EXPECT_TRUE(media_session().can_open(host("a.wav")));
    EXPECT_TRUE(media_session().can_open(host("music")));
    EXPECT_FALSE(media_session().can_open("/usr/share/sounds/outside.wav"));
    EXPECT_FALSE(media_session().can_open(host(std::string(90, 'x') + ".wav")));
}

}  // namespace
