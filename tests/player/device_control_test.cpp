// The device of one entry: entries that cannot be opened or played, the one box
// each failure gives, the Halted state after it, and the final position shown
// when a device closes.
#include <functional>

#include "player_fixture.h"

namespace player_test {
namespace {

std::string ErrorText(MCIERROR code) {
    char text[128] = "";
    mciGetErrorString(code, text, sizeof text);
    return text;
}

class DeviceControl : public PlayerTest {};

TEST_F(DeviceControl, AnEntryThatCannotBeOpenedHaltsTheQueueWithOneBox) {
    const struct {
        const char* name;
        std::string entry;
        MCIERROR code;
    } cases[] = {
        {"missing", "C:\\GONE.WAV", MCIERR_FILE_NOT_FOUND},
        {"unknown extension", File("notes.txt", "just text"), MCIERR_EXTENSION_NOT_FOUND},
        {"corrupt wave", File("broken.wav", "RIFF\x10\0\0\0WAVEjunkjunkjunk"), MCIERR_INVALID_FILE},
        {"corrupt midi", File("broken.mid", "MThd garbage"), MCIERR_INVALID_FILE},
        {"longer than any path", "C:\\" + std::string(90, 'X') + ".WAV", MCIERR_PATH_TOO_LONG},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SendMessage(hwndQueue, LB_RESETCONTENT, 0, 0);
        Queue({Wave("good.wav", 2000), c.entry, Wave("after.wav", 2000)});
        SelectEntry(1);
        boxesSeen_.clear();
        const size_t beeps = ExclamationBeeps();
        ExpectBox("Open Error!", ErrorText(c.code));
        Press(IDC_PLAY);
        EXPECT_EQ(boxesSeen_.size(), 1u);
        EXPECT_EQ(ExclamationBeeps(), beeps + 1);
        // Halted: nothing open, the failed entry selected, the menu saying that
        // nothing plays.
        EXPECT_EQ(deviceId, 0u);
        EXPECT_EQ(playing, 0);
        EXPECT_EQ(queueIndex, -1);
        EXPECT_EQ(Selection(), 1);
        EXPECT_EQ(Status(), "Stopped");
        EXPECT_EQ(Caption(), "Sonatine");
        EXPECT_EQ(MenuText(IDM_PLAY), "&Play");
        EXPECT_TRUE(MenuGrayed(IDM_PAUSE));
        h.advance(3000);
        EXPECT_EQ(deviceId, 0u) << "the queue does not go on by itself";
        // Play starts again at the failed entry.
        ExpectBox("Open Error!", ErrorText(c.code));
        Press(IDC_PLAY);
        EXPECT_EQ(boxesSeen_.size(), 2u);
        EXPECT_EQ(Selection(), 1);
    }
}

TEST_F(DeviceControl, AnEntryThatCannotBePlayedIsClosedAfterItsBox) {
    Queue({Wave("one.wav", 500), Wave("two.wav", 500)});
    h.host().audio_out().set_unavailable(true);
    ExpectBox("Play Error!", ErrorText(MCIERR_WAVE_OUTPUTSUNAVAILABLE));
    Press(IDC_PLAY);
    EXPECT_EQ(deviceId, 0u) << "the refused device is closed";
    EXPECT_EQ(queueIndex, -1);
    EXPECT_EQ(Selection(), 0);
    EXPECT_EQ(Caption(), "Sonatine");
    EXPECT_EQ(Status(), "Stopped");
    // Once the sound device is back, Play starts at the failed entry.
    h.host().audio_out().set_unavailable(false);
    Press(IDC_PLAY);
    EXPECT_EQ(queueIndex, 0);
    EXPECT_EQ(Caption(), "Sonatine - ONE.WAV");
    EXPECT_EQ(Status(), "Playing");
}

// A play that stops on its own part way (its file cut short on the disk, its
// sound device pulled out, or a device that a host opening it in the
// background could not open after all) has failed as one refused at its start:
// one Play Error! box with the device's reason, then the Halted state, and the
// next Play starts the entry again on whatever device there is then.
TEST_F(DeviceControl, APlayThatStopsOnItsOwnHaltsTheQueueWithOneBox) {
    using platform::host::AudioFault;
    const struct {
        const char* name;
        std::function<void()> stop;
        MCIERROR code;
    } cases[] = {
        {"file cut short", [&] { std::filesystem::resize_file(base_ / "long.wav", 4096); }, MCIERR_FILE_UNREADABLE},
        {"device pulled out", [&] { h.host().audio_out().fail(AudioFault::Lost); }, MCIERR_WAVE_OUTPUT_LOST},
        {"device not to be had", [&] { h.host().audio_out().fail(AudioFault::Unavailable); },
         MCIERR_WAVE_OUTPUTSUNAVAILABLE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SendMessage(hwndQueue, LB_RESETCONTENT, 0, 0);
        Queue({Wave("long.wav", 4000), Wave("next.wav", 4000)});
        Press(IDC_PLAY);
        h.advance(200);
        boxesSeen_.clear();
        const size_t beeps = ExclamationBeeps();
        ExpectBox("Play Error!", ErrorText(c.code));
        c.stop();
        ASSERT_TRUE(AdvanceUntil([&] { return !boxesSeen_.empty(); }, 3000));
        h.advance(1000);
        EXPECT_EQ(boxesSeen_.size(), 1u);
        EXPECT_EQ(ExclamationBeeps(), beeps + 1);
        EXPECT_EQ(deviceId, 0u);
        EXPECT_EQ(playing, 0);
        EXPECT_EQ(Selection(), 0);
        EXPECT_EQ(Status(), "Stopped");
        EXPECT_EQ(Caption(), "Sonatine");
        EXPECT_EQ(MenuText(IDM_PLAY), "&Play");
        Wave("long.wav", 4000);  // the file back whole, where it was cut
        Press(IDC_PLAY);
        EXPECT_EQ(Caption(), "Sonatine - LONG.WAV");
        EXPECT_EQ(Status(), "Playing");
        const size_t before = h.audio_output().size();
        h.advance(500);
        EXPECT_GT(h.audio_output().size(), before) << "the entry sounds again";
        Press(IDC_STOP);
    }
}

TEST_F(DeviceControl, ACodeWithoutTextShowsUnknownError) {
    boxesSeen_.clear();
    ExpectBox("Seek Error!", "Unknown Error");
    ShowMciError(hwndMain, "Seek Error!", 1);
    EXPECT_EQ(boxesSeen_.size(), 1u);
    EXPECT_EQ(ExclamationBeeps(), 1u);
}

// Between files the Position field keeps the final position of the entry that
// ended: its time in single-precision seconds.
TEST_F(DeviceControl, TheFinalPositionIsShownInSinglePrecisionSeconds) {
    const struct {
        int frames;  // at 8000 Hz: 360 frames are 45 ms
        const char* shown;
    } cases[] = {{360, "0.05 sec."}, {40, "0.00 sec."}, {8000, "1.00 sec."}};
    delaySeconds = 5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        SendMessage(hwndQueue, LB_RESETCONTENT, 0, 0);
        Queue({File("clip.wav", WaveBytes(8000, c.frames, 4000))});
        Press(IDC_PLAY);
        ASSERT_TRUE(AdvanceUntil([&] { return deviceId == 0; }, 2000));
        EXPECT_EQ(Field(IDC_POSITION), c.shown);
        EXPECT_EQ(Status(), "Stopped");
        EXPECT_EQ(Thumb(), 0);
        EXPECT_EQ(lengthMs, 0u);
        Press(IDC_PLAY);  // ends the pause between files and starts the entry again
        Press(IDC_STOP);
    }
}

TEST_F(DeviceControl, ClosingTheWindowWhilePlayingClosesTheDevice) {
    Queue({Wave("one.wav", 3000)});
    Press(IDC_PLAY);
    h.advance(400);
    ASSERT_NE(deviceId, 0u);
    h.close_window(hwndMain);
    EXPECT_FALSE(IsWindow(hwndMain));
    EXPECT_EQ(deviceId, 0u);
    EXPECT_TRUE(h.quit_seen());
}

}  // namespace
}  // namespace player_test
