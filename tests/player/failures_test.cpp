// Every box the player can show for a device in trouble, reached through the
// real path: a command of the media services is made to fail at a chosen call,
// the user does what leads there, reads the box and presses OK. Afterwards the
// window tells the truth about what plays, no flag is stuck, no device is left
// over, and the next Play works.
#include "platform/media/control/media_service.h"
#include "player_fixture.h"

namespace player_test {
namespace {

std::string ErrorText(MCIERROR code) {
    char text[128] = "";
    mciGetErrorString(code, text, sizeof text);
    return text;
}

// What the window and the player show once the box is closed.
enum class After { Playing, Paused, Idle, Halted };

struct Fault {
    UINT command;
    unsigned nth;
};

struct Case {
    const char* name;
    std::vector<Fault> faults;
    // What the user does: started playing the first entry, and then this.
    enum class Step { Play, Pause, PauseResume, Stop, PageDown, Tick } step;
    const char* caption;
    After after;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Failures : public PlayerTest, public ::testing::WithParamInterface<Case> {
protected:
    size_t OpenDevices() const { return platform::media::control().open_devices(); }

    void PageDown() {
        RECT bar;
        GetClientRect(hwndScroll, &bar);
        // Right of the thumb at the start, left of the right arrow.
        h.click(hwndScroll, bar.right - 3 * bar.bottom, bar.bottom / 2);
    }

    void Take(Case::Step step) {
        using Step = Case::Step;
        switch (step) {
            case Step::Play:
                Press(IDC_PLAY);
                break;
            case Step::Pause:
                Press(IDC_PLAY), Press(IDC_PAUSE);
                break;
            case Step::PauseResume:
                Press(IDC_PLAY), Press(IDC_PAUSE), Press(IDC_PAUSE);
                break;
            case Step::Stop:
                Press(IDC_PLAY), Press(IDC_STOP);
                break;
            case Step::PageDown:
                Press(IDC_PLAY), h.advance(250), PageDown();
                break;
            case Step::Tick:
                Press(IDC_PLAY), h.advance(250);
                break;
        }
    }

    void ExpectState(After after) {
        switch (after) {
            case After::Playing:
                EXPECT_NE(deviceId, 0u);
                EXPECT_EQ(playing, 1);
                EXPECT_EQ(paused, 0);
                EXPECT_EQ(Status(), "Playing");
                EXPECT_EQ(Caption(), "Sonatine - ONE.WAV");
                EXPECT_EQ(MenuText(IDM_PLAY), "&Stop");
                EXPECT_EQ(MenuText(IDM_PAUSE), "P&ause");
                EXPECT_FALSE(MenuGrayed(IDM_PAUSE));
                EXPECT_EQ(OpenDevices(), 1u);
                break;
            case After::Paused:
                EXPECT_NE(deviceId, 0u);
                EXPECT_EQ(playing, 1);
                EXPECT_EQ(paused, 1);
                EXPECT_EQ(Status(), "Paused");
                EXPECT_EQ(MenuText(IDM_PAUSE), "&Resume");
                EXPECT_EQ(OpenDevices(), 1u);
                break;
            case After::Idle:
            case After::Halted:
                EXPECT_EQ(playing, 0);
                EXPECT_EQ(paused, 0);
                EXPECT_EQ(positionTimerActive, 0);
                EXPECT_EQ(Status(), "Stopped");
                EXPECT_EQ(Caption(), "Sonatine");
                EXPECT_EQ(MenuText(IDM_PLAY), "&Play");
                EXPECT_TRUE(MenuGrayed(IDM_PAUSE));
                EXPECT_EQ(Selection(), after == After::Halted ? 0 : -1);
                break;
        }
    }
};

TEST_P(Failures, TheBoxIsShownOnceAndThePlayerStaysSound) {
    const Case& c = GetParam();
    Queue({Wave("one.wav", 3000), Wave("two.wav", 3000)});
    for (const Fault& f : c.faults) h.fail_media_command(f.command, MCIERR_HARDWARE, f.nth);
    const size_t beeps = ExclamationBeeps();
    ExpectBox(c.caption, ErrorText(MCIERR_HARDWARE));
    Take(c.step);
    EXPECT_EQ(h.responders_left(), 0u) << "no box";
    EXPECT_EQ(h.media_failures_left(), 0u) << "a planned failure never struck";
    EXPECT_EQ(boxesSeen_, std::vector<std::string>{c.caption});
    EXPECT_EQ(ExclamationBeeps(), beeps + 1);
    ExpectState(c.after);

    // Time goes on without a second box, and the queue neither stalls nor
    // opens a second device.
    h.advance(1000);
    EXPECT_EQ(boxesSeen_.size(), 1u);
    EXPECT_LE(OpenDevices(), 1u);
    if (c.after == After::Idle || c.after == After::Halted) {
        // A device whose close failed was kept; the next Play closes it first.
        Press(IDC_PLAY);
        EXPECT_EQ(playing, 1);
        EXPECT_EQ(Status(), "Playing");
        EXPECT_EQ(OpenDevices(), 1u);
    }
    Press(IDC_STOP);
    EXPECT_EQ(OpenDevices(), 0u);
}

using Step = Case::Step;
INSTANTIATE_TEST_SUITE_P(
    EveryBox, Failures,
    ::testing::Values(
        Case{"open", {{MCI_OPEN, 1}}, Step::Play, "Open Error!", After::Halted},
        Case{"set_time", {{MCI_SET, 1}}, Step::Play, "Set Time Error!", After::Playing},
        Case{"play", {{MCI_PLAY, 1}}, Step::Play, "Play Error!", After::Halted},
        Case{"pause", {{MCI_PAUSE, 1}}, Step::Pause, "Pause Error!", After::Playing},
        // The resume and the fall-back play both fail: the entry stays paused.
        Case{"resume", {{MCI_RESUME, 1}, {MCI_PLAY, 2}}, Step::PauseResume, "Resume Error!", After::Paused},
        // The stop's position query, its stop and its close: each is reported,
        // and the device is still stopped and closed (or closed at the next open).
        Case{"final_position", {{MCI_STATUS, 1}}, Step::Stop, "Get Position Error!", After::Idle},
        Case{"stop", {{MCI_STOP, 1}}, Step::Stop, "Stop Error!", After::Idle},
        Case{"close", {{MCI_CLOSE, 1}}, Step::Stop, "Device Close Error!", After::Idle},
        // A tick's length query fails: the entry plays on.
        Case{"length", {{MCI_STATUS, 1}}, Step::Tick, "Get Length Error!", After::Playing},
        // A seek that fails still plays on from where it was.
        Case{"seek", {{MCI_SEEK, 1}}, Step::PageDown, "Seek Error!", After::Playing},
        // The play after a seek fails: no notice will come, so the entry has
        // failed as one that cannot be played at its start.
        Case{"play_after_seek", {{MCI_PLAY, 2}}, Step::PageDown, "Play Error!", After::Halted}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Record closes the player's device before the Recorder opens its own. Each
// close that fails shows its box; a device that still would not close after
// Record tried once more is left open, and the Recorder does not open over it.
TEST_F(PlayerTest, RecordOpensNoRecorderOverADeviceThatWouldNotClose) {
    for (unsigned failures : {2u, 3u}) {
        SCOPED_TRACE(failures);
        Queue({Wave("one.wav", 3000)});
        Press(IDC_PLAY);
        ASSERT_EQ(playing, 1);
        const MCIDEVICEID player = deviceId;
        for (unsigned nth = 1; nth <= failures; ++nth) h.fail_media_command(MCI_CLOSE, MCIERR_HARDWARE, nth);
        for (unsigned nth = 1; nth <= failures; ++nth) ExpectBox("Device Close Error!", ErrorText(MCIERR_HARDWARE));
        bool recorderOpened = false;
        if (failures == 2)
            h.respond([&](Harness& h) {
                recorderOpened = h.window_text(h.top_window()) == "Sonatine Recorder - (untitled)";
                h.press_button(h.top_window(), IDC_EXIT);
            });
        Press(IDC_RECORD);
        EXPECT_EQ(h.responders_left(), 0u);
        EXPECT_EQ(h.media_failures_left(), 0u);
        if (failures == 2) {
            EXPECT_TRUE(recorderOpened);
            EXPECT_EQ(platform::media::control().open_devices(), 0u) << "no device was lost";
        } else {
            EXPECT_EQ(deviceId, player) << "the device that would not close is still the player's";
            EXPECT_EQ(platform::media::control().open_devices(), 1u);
        }
        Press(IDC_PLAY);
        EXPECT_EQ(playing, 1) << "the next Play closes it first";
        EXPECT_EQ(platform::media::control().open_devices(), 1u);
        Press(IDC_STOP);
        SendMessage(hwndQueue, LB_RESETCONTENT, 0, 0);
        boxesSeen_.clear();
    }
}

}  // namespace
}  // namespace player_test
