// The Recorder's display: the length and the position in seconds, refreshed by
// the display timer while a recording runs or a Test playback exists.
#include <gtest/gtest.h>

#include "tests/recorder/recorder_session.h"

namespace recorder_test {
namespace {

DWORD device_status(DWORD item) {
    MCI_STATUS_PARMS parms{};
    parms.dwItem = item;
    EXPECT_EQ(mciSendCommand(deviceId, MCI_STATUS, MCI_STATUS_ITEM, &parms), 0u);
    return parms.dwReturn;
}

TEST(RecorderDisplay, BothFieldsShowTheLengthWhileRecordingAndFreezeWhilePaused) {
    RecorderSession s;
    s.supply(tone(4 * kRate));
    s.then([&] { s.press(IDC_RECSTART); });
    s.then([&] {
        EXPECT_EQ(s.field(IDC_RECLENGTH), "0.00") << "nothing before the first tick";
        s.wait(849);
    });
    s.then([&] {
        EXPECT_EQ(s.field(IDC_RECLENGTH), "0.00");
        s.wait(1);
    });
    s.then([&] {
        EXPECT_EQ(s.field(IDC_RECLENGTH), "0.85");
        EXPECT_EQ(s.field(IDC_RECPOSITION), "0.85");
        s.wait(850);
    });
    s.then([&] {
        EXPECT_EQ(s.field(IDC_RECLENGTH), "1.70");
        EXPECT_EQ(s.field(IDC_RECPOSITION), "1.70");
        s.press(IDC_PAUSE);
    });
    s.then([&] { s.wait(2000); });
    s.then([&] {
        EXPECT_EQ(s.field(IDC_RECLENGTH), "1.70") << "frozen while paused";
        EXPECT_EQ(s.field(IDC_RECPOSITION), "1.70");
        s.press(IDC_PAUSE);
    });
    // The timer kept its beat: the next tick comes 4250 ms after the start.
    s.then([&] { s.wait(550); });
    s.then([&] {
        // The pause took nothing in: 1.70 s before it and 0.55 s after it.
        const DWORD length = device_status(MCI_STATUS_LENGTH);
        EXPECT_EQ(length, 2250u);
        char expected[16];
        std::snprintf(expected, sizeof expected, "%.2f", static_cast<float>(length / 1000.0));
        EXPECT_EQ(s.field(IDC_RECLENGTH), expected);
        EXPECT_EQ(s.field(IDC_RECPOSITION), expected);
        s.press(IDC_RECSTOP);
    });
    s.then_exit_discarding();
    s.run();
}

// During a test the position moves and the length stays; while the test is
// paused, both are still written every tick.
TEST(RecorderDisplay, TestShowsThePositionAndRefreshesWhilePaused) {
    RecorderSession s;
    s.supply(tone(2 * kRate));
    s.then([&] { s.press(IDC_RECSTART); });
    s.then([&] { s.wait(2000); });
    s.then([&] { s.press(IDC_RECSTOP); });
    s.then([&] { s.press(IDC_RECTEST); });
    s.then([&] { s.wait(450); });
    s.then([&] {
        EXPECT_EQ(s.field(IDC_RECLENGTH), "2.00");
        EXPECT_EQ(s.field(IDC_RECPOSITION), "0.45");
        s.press(IDC_PAUSE);
    });
    s.then([&] {
        // Scribbled over, the fields are written again by the next tick.
        SetDlgItemText(s.recorder(), IDC_RECLENGTH, "x");
        SetDlgItemText(s.recorder(), IDC_RECPOSITION, "x");
        s.wait(450);
    });
    s.then([&] {
        EXPECT_EQ(s.field(IDC_RECLENGTH), "2.00");
        EXPECT_EQ(s.field(IDC_RECPOSITION), "0.45") << "paused where it was";
        s.press(IDC_RECSTOP);
    });
    s.then_exit_discarding();
    s.run();
}

// Seconds go through single precision: 55 ms is 0.0549999 and shows 0.05.
TEST(RecorderDisplay, ShortLengthsRoundThroughSinglePrecision) {
    struct Case {
        DWORD ms;
        const char* shown;
    };
    for (const Case& c : {Case{5, "0.00"}, Case{45, "0.05"}, Case{55, "0.05"}, Case{235, "0.23"}}) {
        SCOPED_TRACE(c.ms);
        RecorderSession s;
        s.supply(tone(kRate));
        s.then([&] { s.press(IDC_RECSTART); });
        // Milliseconds of recording count whole frames, so one more is needed
        // for the length to reach c.ms.
        s.then([&] { s.wait(c.ms + 1); });
        s.then([&] { s.press(IDC_RECSTOP); });
        s.then([&] {
            ASSERT_EQ(device_status(MCI_STATUS_LENGTH), c.ms);
            s.press(IDC_RECTEST);
        });
        // Paused at once, so that the short playback cannot end before a tick.
        s.then([&] { s.press(IDC_PAUSE); });
        s.then([&] { s.wait(450); });
        s.then([&] {
            EXPECT_EQ(s.field(IDC_RECLENGTH), c.shown);
            s.press(IDC_RECSTOP);
        });
        s.then_exit_discarding();
        s.run();
    }
}

// A status query that keeps failing opens one box at a time: ticks that come
// while a tick's box is open do nothing, and ticking resumes once it is closed.
TEST(RecorderDisplay, FailingTicksDoNotPileUpBoxes) {
    RecorderSession s;
    s.supply(tone(2 * kRate));
    s.then([&] { s.press(IDC_RECSTART); });
    s.then([&] {
        // The device goes away under the recording.
        MCI_GENERIC_PARMS parms{0};
        ASSERT_EQ(mciSendCommand(deviceId, MCI_CLOSE, MCI_WAIT, &parms), 0u);
        s.wait(850);
    });
    HWND first = 0;
    s.then([&] {
        first = s.box();
        ASSERT_NE(first, 0);
        EXPECT_EQ(s.h.window_text(first), "Get Length Error!");
        s.wait(5 * 850);
    });
    s.then([&] {
        EXPECT_EQ(s.box(), first) << "no box inside the box";
        s.answer(IDOK);
    });
    s.then([&] {
        EXPECT_EQ(s.box(), 0);
        s.wait(850);
    });
    s.then([&] {
        EXPECT_EQ(s.h.window_text(s.box()), "Get Length Error!") << "the next tick tries again";
        s.answer(IDOK);
    });
    // Stop fails on the lost device, then the prompt, then the close fails too.
    s.then([&] { s.press(IDC_EXIT); });
    s.then([&] {
        EXPECT_EQ(s.h.window_text(s.box()), "Stop Error!");
        s.answer(IDOK);
    });
    s.then([&] { s.answer(IDNO); });
    s.then([&] {
        EXPECT_EQ(s.h.window_text(s.box()), "Close Error!");
        s.answer(IDOK);
    });
    s.run();
    EXPECT_EQ(deviceId, 0u);
}

}  // namespace
}  // namespace recorder_test
