// The position display and seeking: the scale between milliseconds and scroll
// units, line and page steps, dragging the thumb, the notice a seek ends, and
// ticks while paused or while a tick's error box is open.
#include <cstdio>

#include "platform/user/controls/scroll_bar_state.h"
#include "player_fixture.h"

namespace player_test {
namespace {

using platform::user::ScrollBarLayout;
using platform::user::ScrollBarState;
using platform::user::ScrollPart;

class Position : public PlayerTest {
protected:
    ScrollBarLayout Layout() const {
        RECT bar;
        GetClientRect(hwndScroll, &bar);
        ScrollBarState state;
        GetScrollRange(hwndScroll, SB_CTL, &state.min, &state.max);
        state.pos = Thumb();
        return ScrollBarLayout(bar, false, state, state.pos);
    }
    POINT CentreOf(ScrollPart part) const {
        const RECT r = Layout().part(part);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    void ClickPart(ScrollPart part) {
        const POINT p = CentreOf(part);
        h.click(hwndScroll, p.x, p.y);
    }
    // Presses the thumb and moves it by dx pixels, still held.
    POINT GrabThumbAndMove(int dx) {
        const POINT p = CentreOf(ScrollPart::Thumb);
        h.mouse_down(hwndScroll, p.x, p.y);
        h.mouse_move(hwndScroll, p.x + dx / 2, p.y);
        h.mouse_move(hwndScroll, p.x + dx, p.y);
        return {p.x + dx, p.y};
    }
    void DragThumb(int dx) {
        const POINT end = GrabThumbAndMove(dx);
        h.mouse_up(hwndScroll, end.x, end.y);
    }
    // The horizontal move that takes the thumb to about `target` units.
    int PixelsTo(int target) const {
        const ScrollBarLayout layout = Layout();
        const int offset = layout.thumb_start() - layout.track_start();
        int best = 0;
        for (int dx = -400; dx <= 400; ++dx)
            if (std::abs(layout.pos_at(offset + dx) - target) < std::abs(layout.pos_at(offset + best) - target))
                best = dx;
        return best;
    }
    // Starts the first entry and lets time run to its first tick.
    void PlayPastTheFirstTick(const std::vector<std::string>& entries) {
        Queue(entries);
        Press(IDC_PLAY);
        ASSERT_NE(deviceId, 0u);
        h.advance(250);
    }
    static std::string Seconds(double seconds) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f sec.", seconds);
        return text;
    }
};

TEST_F(Position, TheScaleKeepsTheRangeBelow32000) {
    const struct {
        unsigned lengthMs;
        WORD scale;
        int range;
        const char* lengthText;
    } cases[] = {
        {31999, 1, 31999, "32.00 sec."}, {32000, 2, 16000, "32.00 sec."},   {45000, 2, 22500, "45.00 sec."},
        {63999, 2, 31999, "64.00 sec."}, {180000, 6, 30000, "180.00 sec."}, {3600000, 113, 31858, "3600.00 sec."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lengthMs);
        SendMessage(hwndQueue, LB_RESETCONTENT, 0, 0);
        PlayPastTheFirstTick({Midi("long.mid", c.lengthMs, 100)});
        EXPECT_EQ(lengthMs, c.lengthMs);
        EXPECT_EQ(msPerScrollUnit, c.scale);
        EXPECT_EQ(RangeMax(), c.range);
        EXPECT_EQ(Field(IDC_LENGTH), c.lengthText);
        EXPECT_EQ(Thumb(), static_cast<int>(DevicePosition() / c.scale));
        Press(IDC_STOP);
    }
}

TEST_F(Position, AZeroLengthFileEndsAtOnceWithItsTimesAtZero) {
    Queue({Midi("empty.mid", 0), Wave("next.wav", 2000)});
    Press(IDC_PLAY);
    ASSERT_TRUE(AdvanceUntil([&] { return Caption() == "Sonatine - NEXT.WAV"; }, 1000));
    h.advance(260);
    EXPECT_EQ(msPerScrollUnit, 1);
    EXPECT_EQ(RangeMax(), 2000);
}

// Past about twelve days the scale saturates and the range stays on the bar.
TEST_F(Position, LengthsBeyondTheScaleStayOnTheBar) {
    // At the slowest tempo a tick is about 33.5 ms: 60 million ticks are about 23 days.
    PlayPastTheFirstTick({File("huge.mid", MidiBytes(60000000, 100, 0xFFFFFF))});
    ASSERT_GT(lengthMs, 32767u * 32000u);
    EXPECT_GE(msPerScrollUnit, 1);
    EXPECT_GT(RangeMax(), 0);
    EXPECT_LT(RangeMax(), 32000);
    // The far end of the bar seeks as far as the bar reaches, not round past 32 bits.
    DragThumb(PixelsTo(RangeMax()) + 50);
    h.advance(10);
    EXPECT_GE(DevicePosition(), static_cast<DWORD>(RangeMax()) * msPerScrollUnit);
    EXPECT_LE(DevicePosition(), lengthMs);
}

TEST_F(Position, LineUpNearTheStartGoesToZero) {
    PlayPastTheFirstTick({Wave("two.wav", 2000)});
    Press(IDC_PAUSE);
    DragThumb(PixelsTo(50));
    h.run_until_idle();
    const int thumb = Thumb();
    ASSERT_GT(thumb, 0);
    ASSERT_LT(thumb, 100);
    EXPECT_EQ(DevicePosition(), static_cast<DWORD>(thumb));
    ClickPart(ScrollPart::LineUp);
    EXPECT_EQ(Thumb(), 0);
    EXPECT_EQ(DevicePosition(), 0u);
    EXPECT_EQ(paused, 1) << "a step while paused seeks without playing";
    h.advance(500);
    EXPECT_EQ(DevicePosition(), 0u);
}

TEST_F(Position, LineAndPageStepsMoveByTheirUnits) {
    const struct {
        ScrollPart part;
        int units;
    } cases[] = {{ScrollPart::LineDown, 100},
                 {ScrollPart::PageDown, 1000},
                 {ScrollPart::PageUp, -1000},
                 {ScrollPart::LineUp, -100}};
    // 45 s: two milliseconds a unit, so a line is 200 ms and a page 2 s.
    PlayPastTheFirstTick({Midi("long.mid", 45000, 100)});
    Press(IDC_PAUSE);
    DragThumb(PixelsTo(5000));
    h.run_until_idle();
    for (const auto& c : cases) {
        const int before = Thumb();
        ClickPart(c.part);
        EXPECT_EQ(Thumb(), before + c.units);
        EXPECT_EQ(DevicePosition(), static_cast<DWORD>((before + c.units) * 2));
    }
}

// Page down within a page of the end seeks to the length itself: the entry ends
// at once and the queue goes on.
TEST_F(Position, PageDownNearTheEndIsClampedToTheLength) {
    PlayPastTheFirstTick({Midi("long.mid", 63999, 100), Wave("next.wav", 2000)});
    DragThumb(PixelsTo(31900));
    h.run_until_idle();
    ASSERT_GT(Thumb(), 30999);
    SetFocus(hwndScroll);
    h.key(VK_NEXT);
    EXPECT_EQ(Thumb(), RangeMax());
    ASSERT_TRUE(AdvanceUntil([&] { return Caption() == "Sonatine - NEXT.WAV"; }, 1000))
        << "the entry did not end: " << Caption();
}

TEST_F(Position, DraggingShowsTheTimeAndTheReleaseSeeksOnce) {
    PlayPastTheFirstTick({Midi("long.mid", 45000, 100), Wave("next.wav", 2000)});
    const POINT held = GrabThumbAndMove(PixelsTo(10000));
    EXPECT_EQ(seekPending, 1);
    const int thumb = Thumb();
    EXPECT_EQ(Field(IDC_POSITION), Seconds(thumb * 2 / 1000.0));
    // The device plays on where it was while the thumb is held; ticks leave the field alone.
    h.advance(600);
    EXPECT_LT(DevicePosition(), 2000u);
    EXPECT_EQ(Field(IDC_POSITION), Seconds(thumb * 2 / 1000.0));
    EXPECT_EQ(Thumb(), thumb);
    h.mouse_up(hwndScroll, held.x, held.y);
    const DWORD sought = static_cast<DWORD>(thumb) * 2;
    EXPECT_GE(DevicePosition(), sought);
    EXPECT_LT(DevicePosition(), sought + 100);
    // The notice of the play the seek ended clears the freeze; it does not end the entry.
    h.run_until_idle();
    EXPECT_EQ(seekPending, 0);
    EXPECT_EQ(Caption(), "Sonatine - LONG.MID");
    h.advance(500);
    const DWORD now = DevicePosition();
    EXPECT_GE(now, sought + 400);
    // The last tick was at most 250 ms ago.
    EXPECT_NEAR(Thumb(), static_cast<int>(now / 2), 125) << "the display follows the device again";
    EXPECT_GT(Thumb(), thumb);
    // The new play's notice ends the entry as usual.
    DragThumb(PixelsTo(RangeMax()) + 50);
    ASSERT_TRUE(AdvanceUntil([&] { return Caption() == "Sonatine - NEXT.WAV"; }, 1000));
}

TEST_F(Position, TicksWhilePausedLeaveTheDisplayAlone) {
    PlayPastTheFirstTick({Wave("long.wav", 5000), Wave("next.wav", 1000)});
    Press(IDC_PAUSE);
    const std::string shown = Field(IDC_POSITION);
    const int thumb = Thumb();
    ClickPart(ScrollPart::PageDown);
    const DWORD sought = static_cast<DWORD>(thumb + 1000);
    EXPECT_EQ(DevicePosition(), sought);
    h.advance(1000);
    EXPECT_EQ(Field(IDC_POSITION), shown) << "no tick read the moved device";
    EXPECT_EQ(Thumb(), thumb + 1000);
    // Resume plays on from the new place, and the end of the file is noticed.
    Press(IDC_PAUSE);
    EXPECT_EQ(Status(), "Playing");
    h.advance(300);
    EXPECT_GE(DevicePosition(), sought + 200);
    EXPECT_NE(Field(IDC_POSITION), shown);
    ASSERT_TRUE(AdvanceUntil([&] { return Caption() == "Sonatine - NEXT.WAV"; }, 5000));
}

// A second thumb seek while paused has no notified play left to end: nothing is
// frozen waiting for a notice, and after Resume the queue still moves on.
TEST_F(Position, AThumbSeekWithNoNoticeOutstandingDoesNotFreeze) {
    PlayPastTheFirstTick({Wave("long.wav", 5000), Wave("next.wav", 1000)});
    Press(IDC_PAUSE);
    DragThumb(PixelsTo(1000));
    h.run_until_idle();
    EXPECT_EQ(seekPending, 0);
    DragThumb(PixelsTo(3000));
    h.run_until_idle();
    EXPECT_EQ(seekPending, 0);
    const DWORD sought = static_cast<DWORD>(Thumb());
    EXPECT_EQ(DevicePosition(), sought);
    Press(IDC_PAUSE);
    h.advance(500);
    EXPECT_GT(Thumb(), static_cast<int>(sought));
    EXPECT_NEAR(Thumb(), static_cast<int>(DevicePosition()), 250);
    ASSERT_TRUE(AdvanceUntil([&] { return Caption() == "Sonatine - NEXT.WAV"; }, 5000));
}

// The entry ends while the thumb is held: its notice is not acted on, and the
// release plays on from the thumb; that play's end moves the queue on.
TEST_F(Position, AnEntryThatEndsWhileTheThumbIsHeldPlaysOnFromTheRelease) {
    PlayPastTheFirstTick({Wave("short.wav", 1000), Wave("next.wav", 1000)});
    const POINT held = GrabThumbAndMove(PixelsTo(300));
    h.advance(1500);
    EXPECT_EQ(Caption(), "Sonatine - SHORT.WAV");
    h.mouse_up(hwndScroll, held.x, held.y);
    EXPECT_NE(deviceId, 0u);
    ASSERT_TRUE(AdvanceUntil([&] { return Caption() == "Sonatine - NEXT.WAV"; }, 2000))
        << "the queue stalled after the seek";
}

TEST_F(Position, ScrollingDoesNothingWhenNothingPlays) {
    Queue({Wave("one.wav", 300), Wave("two.wav", 300)});
    ClickPart(ScrollPart::LineDown);
    ClickPart(ScrollPart::PageDown);
    EXPECT_EQ(Thumb(), 0);
    EXPECT_EQ(seekPending, 0);
    EXPECT_EQ(deviceId, 0u);
    // Between files too.
    delaySeconds = 3;
    Press(IDC_PLAY);
    ASSERT_TRUE(AdvanceUntil([&] { return deviceId == 0; }, 2000));
    ClickPart(ScrollPart::PageDown);
    DragThumb(40);
    EXPECT_EQ(Thumb(), 0);
    EXPECT_EQ(seekPending, 0);
}

TEST_F(Position, ASeekBeforeTheFirstTickGoesToTheStart) {
    Queue({Wave("one.wav", 3000)});
    Press(IDC_PLAY);
    h.advance(100);
    ASSERT_EQ(lengthMs, 0u);
    Press(IDC_PAUSE);
    SetFocus(hwndScroll);
    h.key(VK_NEXT);
    EXPECT_EQ(DevicePosition(), 0u);
}

// A device that fails every query: the box of one tick stays alone while it is
// open, and the next tick after it closes tries again.
TEST_F(Position, ATicksErrorBoxDoesNotPileUp) {
    PlayPastTheFirstTick({Wave("one.wav", 5000)});
    // The device goes away under the player.
    MCI_GENERIC_PARMS parms{};
    ASSERT_EQ(mciSendCommand(deviceId, MCI_CLOSE, MCI_WAIT, &parms), 0u);
    int boxes = 0;
    h.respond([&](Harness& h) {
        ++boxes;
        EXPECT_EQ(h.window_text(h.top_window()), "Get Length Error!");
        h.pass_time(2000);  // the person reads it for two seconds: eight ticks
    });
    h.respond([&](Harness& h) { h.press_button(h.top_window(), IDOK); });
    h.respond([&](Harness& h) {
        ++boxes;
        // Leave the program with nothing open, as if the device had closed.
        KillTimer(hwndMain, kPositionTimer);
        deviceId = 0;
        playing = 0;
        h.press_button(h.top_window(), IDOK);
    });
    h.advance(3000);
    EXPECT_EQ(boxes, 2);
}

// A tick's failure ends that tick, even when the entry ends while its box is
// open: the tick asks no closed device for its position afterwards.
TEST_F(Position, ATickThatFailedEndsWithItsBox) {
    const std::string path = Wave("one.wav", 5000);
    PlayPastTheFirstTick({path});
    const UINT device = deviceId;
    MCI_GENERIC_PARMS closeParms{};
    ASSERT_EQ(mciSendCommand(device, MCI_CLOSE, MCI_WAIT, &closeParms), 0u);
    std::vector<std::string> captions;
    h.respond([&](Harness& h) {
        captions.push_back(h.window_text(h.top_window()));
        // The device comes back under its identifier and runs to its end.
        MCI_OPEN_PARMS open{};
        open.lpstrElementName = path.c_str();
        ASSERT_EQ(mciSendCommand(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, &open), 0u);
        ASSERT_EQ(open.wDeviceID, device);
        MCI_PLAY_PARMS play{};
        play.dwCallback = hwndMain;
        play.dwFrom = 4900;
        ASSERT_EQ(mciSendCommand(device, MCI_PLAY, MCI_NOTIFY | MCI_FROM, &play), 0u);
        h.pass_time(300);
    });
    // A second box would find nothing scripted for it and hang the test.
    h.respond([&](Harness& h) { h.press_button(h.top_window(), IDOK); });
    h.advance(250);
    EXPECT_EQ(captions, std::vector<std::string>{"Get Length Error!"});
    EXPECT_EQ(deviceId, 0u);
    EXPECT_EQ(Caption(), "Sonatine");
}

}  // namespace
}  // namespace player_test
