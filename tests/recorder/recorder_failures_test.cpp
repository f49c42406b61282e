// Every box the Recorder can show for a device in trouble, reached through the
// real path: a command of the media services is made to fail at a chosen call,
// the user does what leads there and presses OK. Afterwards the status and the
// flags say what the device does, the next try of the command works, and the
// Recorder closes with no device left open.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/media/control/media_service.h"
#include "tests/recorder/recorder_session.h"

namespace recorder_test {
namespace {

constexpr Flags kIdle{0, 0, 0};
constexpr Flags kRecording{1, 0, 0};
constexpr Flags kRecordingPaused{1, 0, 1};
constexpr Flags kTesting{0, 1, 0};
constexpr const char* kCued = "Wave Device Cued - Ready to Record";

std::string ErrorText(MCIERROR code) {
    char text[128] = "";
    mciGetErrorString(code, text, sizeof text);
    return text;
}

struct Case {
    const char* name;
    UINT command;
    unsigned nth;             // which sending of the command fails
    std::vector<int> before;  // buttons pressed first, 300 ms apart
    int failing;              // the button (or menu item) whose command fails
    const char* caption;
    const char* status;  // the status line after the box
    Flags after;
    int retry;            // the button (or menu item) that then works, or 0
    const char* retried;  // the status line after it
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class RecorderFailures : public ::testing::TestWithParam<Case> {};

// A button, or a menu item chosen from the keyboard.
void Give(RecorderSession& s, int id) {
    if (id >= IDM_RECNEW && id <= IDM_RECTEST) {
        s.choose(id);
    } else {
        s.press(id);
    }
}

TEST_P(RecorderFailures, TheBoxIsShownOnceAndTheRecorderStaysSound) {
    const Case& c = GetParam();
    RecorderSession s;
    s.supply(tone(4 * kRate));
    s.h.fail_media_command(c.command, MCIERR_HARDWARE, c.nth);
    for (int id : c.before) {
        s.then([&s, id] { s.press(id); });
        s.then([&s] { s.wait(300); });
    }
    s.then([&] { Give(s, c.failing); });
    s.then([&] {
        ASSERT_NE(s.box(), 0) << "no box";
        EXPECT_EQ(s.h.window_text(s.box()), c.caption);
        EXPECT_NE(s.h.find_child_by_text(s.box(), ErrorText(MCIERR_HARDWARE)), 0) << s.h.describe(s.box());
        s.answer(IDOK);
    });
    s.then([&] {
        EXPECT_EQ(s.box(), 0) << "a second box";
        EXPECT_EQ(s.status(), c.status);
        EXPECT_EQ(recorder_flags(), c.after);
        EXPECT_EQ(platform::media::control().open_devices(), 1u);
        if (c.retry) Give(s, c.retry);
    });
    if (c.retry) s.then([&] { EXPECT_EQ(s.status(), c.retried); });
    s.then([&] { s.press(IDC_RECSTOP); });
    s.then([&] { s.press(IDC_EXIT); });
    // The save prompt, when something was recorded.
    const bool recorded = c.failing == IDC_RECSTART || c.retry == IDC_RECSTART ||
                          std::find(c.before.begin(), c.before.end(), IDC_RECSTART) != c.before.end();
    if (recorded)
        s.then([&] {
            EXPECT_EQ(s.h.window_text(s.h.top_window()), "Sonatine Recorder");
            s.answer(IDNO);
        });
    s.run();
    EXPECT_EQ(s.h.media_failures_left(), 0u) << "the planned failure never struck";
    EXPECT_EQ(s.recorder(), 0) << "the Recorder stays open";
    EXPECT_EQ(deviceId, 0u);
    EXPECT_EQ(platform::media::control().open_devices(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    EveryBox, RecorderFailures,
    ::testing::Values(
        Case{"record", MCI_RECORD, 1, {}, IDC_RECSTART, "Record Error!", "Ready", kIdle, IDC_RECSTART, "Recording"},
        // A failed stop keeps the flags, and another Stop tries again.
        Case{"stop",
             MCI_STOP,
             1,
             {IDC_RECSTART},
             IDC_RECSTOP,
             "Stop Error!",
             "Recording",
             kRecording,
             IDC_RECSTOP,
             "Stopped"},
        Case{"pause",
             MCI_PAUSE,
             1,
             {IDC_RECSTART},
             IDC_PAUSE,
             "Pause Error!",
             "Recording",
             kRecording,
             IDC_PAUSE,
             "Paused"},
        Case{"resume",
             MCI_RESUME,
             1,
             {IDC_RECSTART, IDC_PAUSE},
             IDC_PAUSE,
             "Resume Error!",
             "Paused",
             kRecordingPaused,
             IDC_PAUSE,
             "Recording"},
        // The first cue, at the Recorder's start, is not checked; the button's is.
        Case{"cue", MCI_CUE, 2, {}, IDM_RECCUE, "Cue Error!", "Ready", kIdle, IDM_RECCUE, kCued},
        // A test whose play fails stays a test until Stop or Test ends it.
        Case{"test",
             MCI_PLAY,
             1,
             {IDC_RECSTART, IDC_RECSTOP},
             IDC_RECTEST,
             "Play Error!",
             "Stopped",
             kTesting,
             IDC_RECTEST,
             "Stopped"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The device fails to open: the Recorder ends at once with its box, and the
// main window goes on.
TEST(RecorderFailuresAtStart, AnOpenThatFailsEndsTheRecorder) {
    RecorderSession s;
    s.h.fail_media_command(MCI_OPEN, MCIERR_HARDWARE, 1);
    s.then([&] {
        EXPECT_EQ(s.h.window_text(s.h.top_window()), "Record Open Error!");
        s.answer(IDOK);
    });
    s.run();
    EXPECT_EQ(s.recorder(), 0);
    EXPECT_EQ(deviceId, 0u);
    EXPECT_EQ(platform::media::control().open_devices(), 0u);
    EXPECT_TRUE(IsWindowEnabled(hwndMain));
}

// A failed close as the Recorder ends is reported and the Recorder still ends.
TEST(RecorderFailuresAtStart, ACloseThatFailsStillEndsTheRecorder) {
    RecorderSession s;
    s.h.fail_media_command(MCI_CLOSE, MCIERR_HARDWARE, 1);
    s.then([&] { s.press(IDC_EXIT); });
    s.then([&] {
        EXPECT_EQ(s.h.window_text(s.h.top_window()), "Close Error!");
        s.answer(IDOK);
    });
    s.run();
    EXPECT_EQ(s.recorder(), 0);
    EXPECT_EQ(deviceId, 0u);
}

// The input goes away mid-take (a USB microphone pulled out): the next tick
// says why in one box, the take keeps the sound from before, and Stop and
// Save As work as ever.
TEST(RecorderFailuresMidTake, AnInputThatGoesAwayKeepsTheTakeAndSaysWhyOnce) {
    RecorderSession s("D={tmp}");
    const std::filesystem::path d = s.drives.c().parent_path() / "d0";
    const std::vector<float> input = tone(4 * kRate);
    s.supply(input);
    s.then([&] { s.press(IDC_RECSTART); });
    s.then([&] { s.wait(1500); });
    s.then([&] {
        s.h.host().audio_in().fail(platform::host::AudioFault::Lost);
        s.wait(2000);
    });
    s.then([&] {
        ASSERT_NE(s.box(), 0) << "no box";
        EXPECT_EQ(s.h.window_text(s.box()), "Get Length Error!");
        EXPECT_NE(s.h.find_child_by_text(s.box(), ErrorText(MCIERR_WAVE_INPUT_LOST)), 0) << s.h.describe(s.box());
        s.answer(IDOK);
    });
    s.then([&] { s.wait(2000); });
    s.then([&] {
        EXPECT_EQ(s.box(), 0) << "a second box";
        s.press(IDC_RECSTOP);
    });
    s.then([&] { s.choose(IDM_RECSAVEAS); });
    s.then([&] { s.h.type("d:\\kept.wav\r"); });
    s.then([&] {
        EXPECT_EQ(s.status(), "Ready");
        s.press(IDC_EXIT);
    });
    s.run();
    SF_INFO info;
    const std::vector<float> saved = read_sound((d / "kept.wav").string(), info);
    // What came in until the loss, to the frame, and nothing after it.
    EXPECT_GE(saved.size(), static_cast<size_t>(3 * kRate / 2));
    EXPECT_LT(saved.size(), static_cast<size_t>(8 * kRate / 5));
    EXPECT_EQ(saved, std::vector<float>(input.begin(), input.begin() + static_cast<ptrdiff_t>(saved.size())));
}

}  // namespace
}  // namespace recorder_test
