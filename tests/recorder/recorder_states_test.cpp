// The Recorder's five states and its commands in each: what the buttons and the
// menu do, what each command ignores without a word, and what the menu shows.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/recorder/recorder_session.h"

namespace recorder_test {
namespace {

enum class State { Idle, Recording, RecordingPaused, Testing, TestingPaused };

const char* name_of(State s) {
    switch (s) {
        case State::Idle:
            return "idle";
        case State::Recording:
            return "recording";
        case State::RecordingPaused:
            return "recording paused";
        case State::Testing:
            return "testing";
        default:
            return "testing paused";
    }
}

// Queues the steps that bring a Recorder holding two seconds of sound into `state`.
void reach(RecorderSession& s, State state) {
    s.then([&] { s.press(IDC_RECSTART); });
    s.then([&] { s.wait(2000); });
    s.then([&] { s.press(IDC_RECSTOP); });
    if (state == State::Idle) return;
    const bool records = state == State::Recording || state == State::RecordingPaused;
    s.then([&, records] { s.press(records ? IDC_RECSTART : IDC_RECTEST); });
    s.then([&] { s.wait(300); });
    if (state == State::RecordingPaused || state == State::TestingPaused) s.then([&] { s.press(IDC_PAUSE); });
}

Flags flags() { return recorder_flags(); }

// How a command is given: its button, its menu item, or (for a menu item that is
// grayed in that state) the command the item would send.
enum class By { Button, Menu, Command };

struct Case {
    State state;
    const char* command;
    By by;
    int id;
    const char* status;  // the status line afterwards
    Flags after;
    const char* pauseItem;  // the text of item 222 afterwards
};

constexpr Flags kIdle{0, 0, 0};
constexpr Flags kRecording{1, 0, 0};
constexpr Flags kRecordingPaused{1, 0, 1};
constexpr Flags kTesting{0, 1, 0};
constexpr Flags kTestingPaused{0, 1, 1};
constexpr const char* kCued = "Wave Device Cued - Ready to Record";

const Case kCases[] = {
    {State::Idle, "Start", By::Button, IDC_RECSTART, "Recording", kRecording, "&Pause"},
    {State::Idle, "Stop", By::Button, IDC_RECSTOP, "Stopped", kIdle, "&Pause"},
    {State::Idle, "Pause", By::Button, IDC_PAUSE, "Stopped", kIdle, "&Pause"},
    {State::Idle, "Cue", By::Menu, IDM_RECCUE, kCued, kIdle, "&Pause"},
    {State::Idle, "Test", By::Button, IDC_RECTEST, "Playing", kTesting, "&Pause"},
    {State::Idle, "Test from the menu", By::Menu, IDM_RECTEST, "Playing", kTesting, "&Pause"},

    {State::Recording, "Start", By::Button, IDC_RECSTART, "Recording", kRecording, "&Pause"},
    {State::Recording, "Stop", By::Button, IDC_RECSTOP, "Stopped", kIdle, "&Pause"},
    {State::Recording, "Stop from the menu", By::Menu, IDM_RECSTOP, "Stopped", kIdle, "&Pause"},
    {State::Recording, "Pause", By::Button, IDC_PAUSE, "Paused", kRecordingPaused, "&Resume"},
    {State::Recording, "Pause from the menu", By::Menu, IDM_RECPAUSE, "Paused", kRecordingPaused, "&Resume"},
    {State::Recording, "Cue", By::Command, IDM_RECCUE, "Recording", kRecording, "&Pause"},
    {State::Recording, "Test", By::Button, IDC_RECTEST, "Recording", kRecording, "&Pause"},

    {State::RecordingPaused, "Start", By::Button, IDC_RECSTART, "Paused", kRecordingPaused, "&Resume"},
    {State::RecordingPaused, "Stop", By::Button, IDC_RECSTOP, "Stopped", kIdle, "P&ause"},
    {State::RecordingPaused, "Resume", By::Button, IDC_PAUSE, "Recording", kRecording, "P&ause"},
    {State::RecordingPaused, "Cue", By::Command, IDM_RECCUE, "Paused", kRecordingPaused, "&Resume"},
    {State::RecordingPaused, "Test", By::Button, IDC_RECTEST, "Paused", kRecordingPaused, "&Resume"},

    // Start interrupts the Test playback, whose notice then arrives and runs
    // Stop, which ends the new recording and leaves the test flag alone.
    {State::Testing, "Start", By::Button, IDC_RECSTART, "Stopped", kTesting, "&Pause"},
    {State::Testing, "Stop", By::Button, IDC_RECSTOP, "Stopped", kIdle, "&Pause"},
    {State::Testing, "Pause", By::Button, IDC_PAUSE, "Paused", kTestingPaused, "&Resume"},
    {State::Testing, "Cue", By::Command, IDM_RECCUE, kCued, kTesting, "&Pause"},
    {State::Testing, "Test", By::Button, IDC_RECTEST, "Stopped", kIdle, "&Pause"},

    {State::TestingPaused, "Start", By::Button, IDC_RECSTART, "Stopped", kTesting, "P&ause"},
    {State::TestingPaused, "Stop", By::Button, IDC_RECSTOP, "Stopped", kIdle, "P&ause"},
    {State::TestingPaused, "Resume", By::Button, IDC_PAUSE, "Playing", kTesting, "P&ause"},
    {State::TestingPaused, "Cue", By::Command, IDM_RECCUE, "Paused", kTestingPaused, "&Resume"},
    {State::TestingPaused, "Test", By::Button, IDC_RECTEST, "Paused", kTestingPaused, "&Resume"},
};

TEST(RecorderStates, EachCommandInEachState) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.command) + " while " + name_of(c.state));
        RecorderSession s;
        s.supply(tone(3 * kRate));
        reach(s, c.state);
        s.then([&] {
            switch (c.by) {
                case By::Button:
                    s.press(c.id);
                    break;
                case By::Menu:
                    s.choose(c.id);
                    break;
                case By::Command:
                    s.command(c.id);
                    break;
            }
        });
        s.then([&] {
            EXPECT_EQ(s.box(), 0) << "no message for " << c.command;
            EXPECT_EQ(s.status(), c.status);
            EXPECT_EQ(flags(), c.after);
            EXPECT_EQ(s.item_text(IDM_RECPAUSE), c.pauseItem);
            EXPECT_TRUE(recorder_modified());
        });
        s.then_exit_discarding();
        s.run();
        EXPECT_EQ(deviceId, 0u);
    }
}

// Each state's menu: File's New, Save and Save As, then the Recording items.
TEST(RecorderStates, MenuFollowsTheState) {
    const std::vector<int> fileItems = {IDM_RECNEW, IDM_RECSAVE, IDM_RECSAVEAS, IDM_RECEXIT};
    const std::vector<int> recordingItems = {IDM_RECSTART, IDM_RECSTOP, IDM_RECPAUSE, IDM_RECCUE, IDM_RECTEST};
    const std::vector<bool> idleFile = {false, false, false, false};
    const std::vector<bool> busyFile = {true, true, true, false};
    const std::vector<bool> idleRecording = {false, true, true, false, false};
    const std::vector<bool> busyRecording = {true, false, false, true, true};
    for (State state : {State::Idle, State::Recording, State::RecordingPaused, State::Testing, State::TestingPaused}) {
        SCOPED_TRACE(name_of(state));
        const bool busy = state != State::Idle;
        RecorderSession s;
        s.supply(tone(3 * kRate));
        reach(s, state);
        s.then_popup('F', fileItems,
                     [&](const std::vector<bool>& grayed) { EXPECT_EQ(grayed, busy ? busyFile : idleFile); });
        s.then_popup('R', recordingItems,
                     [&](const std::vector<bool>& grayed) { EXPECT_EQ(grayed, busy ? busyRecording : idleRecording); });
        s.then_exit_discarding();
        s.run();
    }
}

// As the Recorder opens: its caption, fields and a menu no popup has changed yet.
TEST(RecorderStates, OpensIdleAndUntitledWithStopAndPauseGrayed) {
    RecorderSession s;
    HWND rec = 0;
    s.then([&] {
        rec = s.recorder();
        ASSERT_NE(rec, 0);
        EXPECT_EQ(s.caption(), "Sonatine Recorder - (untitled)");
        EXPECT_EQ(s.status(), "Ready");
        EXPECT_EQ(s.field(IDC_RECLENGTH), "0.00");
        EXPECT_EQ(s.field(IDC_RECPOSITION), "0.00");
        for (int id : {IDM_RECSTOP, IDM_RECPAUSE}) EXPECT_TRUE(s.grayed(id)) << id;
        for (int id : {IDM_RECSTART, IDM_RECCUE, IDM_RECTEST, IDM_RECNEW, IDM_RECSAVE})
            EXPECT_FALSE(s.grayed(id)) << id;
        EXPECT_EQ(s.item_text(IDM_RECPAUSE), "&Pause");
        EXPECT_FALSE(IsWindowEnabled(hwndMain)) << "the Recorder is modal";
        EXPECT_NE(deviceId, 0u);
        EXPECT_EQ(s.h.cursor(), platform::host::CursorShape::Arrow) << "the wait cursor is gone";
        // The template's place, relative to the main window's client area.
        RECT r;
        GetWindowRect(rec, &r);
        POINT origin{0, 0};
        ClientToScreen(hwndMain, &origin);
        RECT units{65, 105, 0, 0};
        MapDialogRect(rec, &units);
        EXPECT_EQ(r.left - origin.x, units.left);
        EXPECT_EQ(r.top - origin.y, units.top);
        s.h.expect_matches_golden(s.h.screenshot(rec), "tests/recorder/golden/recorder_open.png");
    });
    // Escape gives the identifier 2, and the dialog's OK would give 1: neither
    // is a command here.
    s.then([&] { s.h.key(VK_ESCAPE); });
    s.then([&] { s.command(IDOK); });
    s.then([&] {
        EXPECT_EQ(s.recorder(), rec);
        EXPECT_EQ(s.status(), "Ready");
        s.press(IDC_EXIT);
    });
    s.run();
    EXPECT_FALSE(IsWindow(rec));
    EXPECT_TRUE(IsWindowEnabled(hwndMain));
    EXPECT_EQ(deviceId, 0u);
}

// Pause and Resume rename item 222; a Stop while paused names it back.
TEST(RecorderStates, PauseItemTextFollowsPauseResumeAndStop) {
    RecorderSession s;
    s.supply(tone(3 * kRate));
    s.then([&] { s.press(IDC_RECSTART); });
    s.then([&] { s.choose(IDM_RECPAUSE); });
    s.then([&] {
        EXPECT_EQ(s.item_text(IDM_RECPAUSE), "&Resume");
        s.choose(IDM_RECPAUSE);
    });
    s.then([&] {
        EXPECT_EQ(s.status(), "Recording");
        EXPECT_EQ(s.item_text(IDM_RECPAUSE), "P&ause");
        s.choose(IDM_RECPAUSE);
    });
    s.then([&] { s.choose(IDM_RECSTOP); });
    s.then([&] {
        EXPECT_EQ(s.status(), "Stopped");
        EXPECT_EQ(s.item_text(IDM_RECPAUSE), "P&ause");
        EXPECT_EQ(flags(), kIdle);
    });
    s.then_exit_discarding();
    s.run();
}

// The end of a Test playback runs Stop: the status and the menu show Idle again.
TEST(RecorderStates, TestPlaybackEndsByItself) {
    RecorderSession s;
    const std::vector<float> input = tone(kRate);
    s.supply(input);
    s.then([&] { s.press(IDC_RECSTART); });
    s.then([&] { s.wait(1000); });
    s.then([&] { s.press(IDC_RECSTOP); });
    s.then([&] {
        s.h.host().audio_out().clear_output();
        s.press(IDC_RECTEST);
    });
    // The take is a second long, and the sound device is given back a second after.
    s.then([&] { s.wait(2500); });
    s.then([&] {
        EXPECT_EQ(s.status(), "Stopped");
        EXPECT_EQ(flags(), kIdle);
        EXPECT_FALSE(s.h.host().audio_out().is_open());
    });
    s.then_popup('R', {IDM_RECSTART, IDM_RECSTOP}, [](const std::vector<bool>& grayed) {
        EXPECT_EQ(grayed, (std::vector<bool>{false, true}));
    });
    s.then_exit_discarding();
    s.run();
    // What the test played is what was recorded, on both sides of the output.
    const std::vector<float>& out = s.h.audio_output();
    ASSERT_GE(out.size(), 2 * input.size());
    for (size_t i = 0; i < input.size(); ++i) ASSERT_EQ(out[2 * i], input[i]) << i;
}

// A notice that comes while nothing plays (one left over from a playback that
// a Stop already ended) changes only the status line.
TEST(RecorderStates, NoticeWhileIdleOnlySaysStopped) {
    RecorderSession s;
    s.supply(tone(kRate));
    s.then([&] { s.press(IDC_RECSTART); });
    s.then([&] { s.wait(500); });
    s.then([&] { s.press(IDC_RECSTOP); });
    s.then([&] { s.choose(IDM_RECCUE); });
    s.then([&] {
        ASSERT_EQ(s.status(), kCued);
        PostMessage(s.recorder(), MM_MCINOTIFY, MCI_NOTIFY_ABORTED, MAKELPARAM(deviceId, 0));
        s.wait(1);
    });
    s.then([&] {
        EXPECT_EQ(s.box(), 0);
        EXPECT_EQ(s.status(), "Stopped");
        EXPECT_EQ(flags(), kIdle);
        EXPECT_TRUE(recorder_modified());
    });
    s.then_exit_discarding();
    s.run();
}

}  // namespace
}  // namespace recorder_test

namespace recorder_test {
namespace {

// A Recorder whose device cannot be opened says so and never shows.
TEST(RecorderStates, NoDeviceNoRecorder) {
    RecorderSession s;
    // Another recording holds the alias that the Recorder's device needs.
    MCI_OPEN_PARMS other{};
    other.lpstrDeviceType = "waveaudio";
    other.lpstrElementName = "";
    other.lpstrAlias = "WaveRecorder";
    ASSERT_EQ(mciSendCommand(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ALIAS | MCI_OPEN_ELEMENT, &other), 0u);
    s.then([&] {
        EXPECT_EQ(s.h.window_text(s.box()), "Record Open Error!");
        EXPECT_FALSE(IsWindowVisible(s.recorder()));
        s.answer(IDOK);
    });
    s.run();
    EXPECT_EQ(s.h.top_window(), hwndMain) << "the Recorder never showed";
    EXPECT_TRUE(IsWindowEnabled(hwndMain));
    EXPECT_EQ(deviceId, 0u);
    MCI_GENERIC_PARMS close{0};
    EXPECT_EQ(mciSendCommand(other.wDeviceID, MCI_CLOSE, MCI_WAIT, &close), 0u);
}

// Start that cannot record: the failure is shown with its reason and nothing
// changes.
struct StartFailure {
    const char* name;
    void (*arrange)(RecorderSession& s);
    MCIERROR reason;
};

class StartThatCannotRecord : public ::testing::TestWithParam<StartFailure> {};

TEST_P(StartThatCannotRecord, ShowsWhyAndChangesNothing) {
    RecorderSession s;
    GetParam().arrange(s);
    s.then([&] { s.press(IDC_RECSTART); });
    s.then([&] {
        EXPECT_EQ(s.h.window_text(s.box()), "Record Error!");
        char reason[128] = {};
        mciGetErrorString(GetParam().reason, reason, sizeof reason);
        EXPECT_NE(s.h.find_child_by_text(s.box(), reason), 0) << reason;
        s.answer(IDOK);
    });
    s.then([&] {
        EXPECT_EQ(s.status(), "Ready");
        EXPECT_EQ(recorder_flags(), (Flags{0, 0, 0}));
        EXPECT_FALSE(recorder_modified());
        s.press(IDC_EXIT);  // nothing to ask
    });
    s.run();
    EXPECT_EQ(deviceId, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, StartThatCannotRecord,
    ::testing::Values(
        StartFailure{"no_sound_input", [](RecorderSession& s) { s.h.host().audio_in().set_unavailable(true); },
                     MCIERR_WAVE_INPUTSUNAVAILABLE},
        // The folder for takes cannot be made: a file stands where it goes.
        StartFailure{"no_folder_for_the_take",
                     [](RecorderSession& s) { std::ofstream(s.drives.takes().parent_path().parent_path()) << "x"; },
                     MCIERR_NO_RECORDING_ROOM}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace recorder_test

namespace recorder_test {
namespace {

// A Test whose playback cannot start stays a test, with the display timer
// running, until the next Test ends it.
TEST(RecorderStates, TestThatCannotPlay) {
    RecorderSession s;
    s.supply(tone(kRate));
    s.then([&] { s.press(IDC_RECSTART); });
    s.then([&] { s.wait(1000); });
    s.then([&] { s.press(IDC_RECSTOP); });
    s.then([&] {
        s.h.host().audio_out().set_unavailable(true);
        s.press(IDC_RECTEST);
    });
    s.then([&] {
        EXPECT_EQ(s.h.window_text(s.box()), "Play Error!");
        s.answer(IDOK);
    });
    s.then([&] {
        EXPECT_EQ(s.status(), "Stopped") << "not Playing";
        EXPECT_EQ(recorder_flags(), (Flags{0, 1, 0}));
        SetDlgItemText(s.recorder(), IDC_RECLENGTH, "x");
        s.wait(450);
    });
    s.then([&] {
        EXPECT_EQ(s.field(IDC_RECLENGTH), "1.00") << "the timer runs";
        s.press(IDC_RECTEST);
    });
    s.then([&] {
        EXPECT_EQ(s.status(), "Stopped");
        EXPECT_EQ(recorder_flags(), (Flags{0, 0, 0}));
        SetDlgItemText(s.recorder(), IDC_RECLENGTH, "x");
        s.wait(900);
    });
    s.then([&] { EXPECT_EQ(s.field(IDC_RECLENGTH), "x") << "the timer is gone"; });
    s.then_exit_discarding();
    s.run();
}

}  // namespace
}  // namespace recorder_test
