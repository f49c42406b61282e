// The headless host on its own: the virtual clock, the wait semantics that keep
// tests from hanging, responders, and the display's memory of presented pixels.
#include <gtest/gtest.h>

#include <thread>

#include "platform/hosts/headless/headless_host.h"

namespace {

using namespace platform::host;
using namespace platform::host::headless;

// Exercises the parts of a HeadlessHost directly, with no message loop above them. The centre is
// the wait on its events: queued events come first, then responders, then the clock moves to the
// deadline or the end of the budget, whichever is nearer, and a wait with none of these left
// throws Hang. The parts share the one virtual clock, so moving it also pulls sound and sets the
// time stamped on beeps. A deadline of UINT64_MAX stands for no timer at all.
constexpr uint64_t kNoDeadline = UINT64_MAX;

Event key_event(int key) {
    Event e;
    e.type = EventType::KeyDown;
    e.key = key;
    return e;
}

TEST(HeadlessEvents, QueuedEventsComeFirstInOrderWithoutMovingTheClock) {
    HeadlessHost host;
    // The budget and the responder are both there to tempt the wait: if it did not look at the
    // queue first, the clock would move or the responder would fail the test.
    host.events().set_budget_end(500);
    host.events().respond([] { FAIL() << "a responder ran while events were queued"; });
    host.events().inject(key_event(1));
    host.events().inject(key_event(2));
    Event e;
    ASSERT_TRUE(host.events().wait(e, 100));
    EXPECT_EQ(e.key, 1);
    ASSERT_TRUE(host.events().poll(e));
    EXPECT_EQ(e.key, 2);
    // An empty poll returns at once and neither runs the waiting responder nor spends budget.
    EXPECT_FALSE(host.events().poll(e));
    EXPECT_EQ(host.clock().now_ms(), 0u);
    host.events().clear_responders();
}

// The expected clock is the smaller of the other two values, as each case starts at 0: budget 300
// and deadline 1000 give 300.
struct WaitCase {
    uint64_t budget_end;
    uint64_t deadline;
    uint64_t clock_after;
};

TEST(HeadlessEvents, WaitRunsTheClockToTheDeadlineOrTheBudgetEnd) {
    const WaitCase cases[] = {
        {1000, 250, 250},         // a timer due inside the budget
        {1000, 1000, 1000},       // due exactly at its end
        {300, 1000, 300},         // the budget ends first
        {400, kNoDeadline, 400},  // no timer at all
    };
    for (const WaitCase& c : cases) {
        // A new host for each case, because the clock cannot be turned back.
        HeadlessHost host;
        host.events().set_budget_end(c.budget_end);
        Event e;
        EXPECT_FALSE(host.events().wait(e, c.deadline)) << c.budget_end << "/" << c.deadline;
        EXPECT_EQ(host.clock().now_ms(), c.clock_after) << c.budget_end << "/" << c.deadline;
    }
}

TEST(HeadlessEvents, ADeadlineAlreadyPassedTimesOutAtOnce) {
    HeadlessHost host;
    host.clock().advance_to(50);
    Event e;
    EXPECT_FALSE(host.events().wait(e, 20));  // no budget, yet no hang: a timer is due
    EXPECT_EQ(host.clock().now_ms(), 50u);
}

TEST(HeadlessEvents, WaitingWithNothingLeftThrowsHangDescribingTheScreen) {
    HeadlessHost host;
    host.events().set_describer([] { return std::string("\"Error!\" [\"OK\"]"); });
    host.events().set_budget_end(100);
    Event e;
    // The first wait spends the whole budget and returns as an ordinary timeout at 100.
    EXPECT_FALSE(host.events().wait(e, kNoDeadline));
    EXPECT_EQ(host.clock().now_ms(), 100u);
    try {
        // Now the queue is empty, no responder waits, the budget is used up and the deadline of
        // 700 lies beyond it, so nothing could ever end this wait.
        host.events().wait(e, 700);
        FAIL() << "no Hang";
    } catch (const Hang& hang) {
        std::string what = hang.what();
        EXPECT_NE(what.find("\"Error!\" [\"OK\"]"), std::string::npos) << what;
        EXPECT_NE(what.find("700"), std::string::npos) << what;
    }
    // The wait that throws leaves the clock where it was.
    EXPECT_EQ(host.clock().now_ms(), 100u);
}

TEST(HeadlessEvents, RespondersRunInOrderWhenIdleBeforeTheClockMoves) {
    HeadlessHost host;
    HeadlessEvents& events = host.events();
    events.set_budget_end(10000);
    std::vector<std::string> log;
    // Queues no event, so the same wait goes on to the next responder. Both see time 0, although
    // the deadline is 5000.
    events.respond([&] { log.push_back("first@" + std::to_string(host.clock().now_ms())); });
    events.respond([&] {
        log.push_back("second@" + std::to_string(host.clock().now_ms()));
        events.inject(key_event(13));
    });
    Event e;
    ASSERT_TRUE(events.wait(e, 5000));
    EXPECT_EQ(e.key, 13);
    EXPECT_EQ(log, (std::vector<std::string>{"first@0", "second@0"}));
}

TEST(HeadlessEvents, AHoldLetsTimePassBeforeTheNextResponder) {
    HeadlessHost host;
    HeadlessEvents& events = host.events();
    uint64_t seen = 0;
    // Keeps the second responder back until 300 and lets the clock move although no budget is set.
    events.respond([&] { events.hold_for(300); });
    events.respond([&] {
        seen = host.clock().now_ms();
        // Queues the event that ends the loop below, which runs for as long as wait times out.
        events.wake();
    });
    Event e;
    // A timer every 100 ms keeps interrupting the hold, as it would in a loop.
    uint64_t deadline = 100;
    int timeouts = 0;
    // Times out at 100, 200 and 300. The tick at 300 falls together with the end of the hold and
    // comes first, so the second responder runs in the fourth wait, with the clock still at 300.
    while (!events.wait(e, deadline)) {
        ++timeouts;
        EXPECT_EQ(host.clock().now_ms(), deadline);
        deadline += 100;
    }
    EXPECT_EQ(e.type, EventType::Wake);
    EXPECT_EQ(timeouts, 3);
    EXPECT_EQ(seen, 300u);
}

TEST(HeadlessEvents, WakeFromAnotherThreadQueuesAWakeEvent) {
    HeadlessHost host;
    std::thread other([&] { host.events().wake(); });
    // Joined before the wait, so the event is certain to be queued; with no deadline and no
    // budget, an empty queue would throw Hang.
    other.join();
    Event e;
    ASSERT_TRUE(host.events().wait(e, kNoDeadline));
    EXPECT_EQ(e.type, EventType::Wake);
}

TEST(VirtualClock, MovesOnlyForwardAndFeedsTheSoundDevicesTheInterval) {
    HeadlessHost host;
    AudioFormat obtained;
    std::string error;
    int64_t pulled = 0;
    ASSERT_TRUE(host.audio_out().open(
        {8000, 1}, obtained,
        [&](float* out, int frames) {
            for (int i = 0; i < frames; ++i) out[i] = 0.5f;
            pulled += frames;
        },
        error));
    host.clock().advance_to(50);
    EXPECT_EQ(pulled, 0) << "an output opens paused";
    host.audio_out().set_paused(false);
    // From 50 to 250 is 200 ms, and 8 frames per millisecond make 1600.
    host.clock().advance_to(250);
    host.clock().advance_to(100);  // back in time: ignored
    EXPECT_EQ(host.clock().now_ms(), 250u);
    EXPECT_EQ(pulled, 1600);
    host.events().set_budget_end(1000);
    Event e;
    // A wait moves the same clock and so feeds the sound too: 250 ms more add 2000 frames, 3600 in
    // all.
    EXPECT_FALSE(host.events().wait(e, 500));
    EXPECT_EQ(pulled, 3600);
    // One channel means one sample per frame. The 50 ms spent paused leave no silence in the
    // recording.
    EXPECT_EQ(host.audio_out().output().size(), 3600u);
}

// ---- Display ----

Image filled(int width, int height, uint32_t colour) {
    Image image;
    image.width = width;
    image.height = height;
    // Widened before multiplying, so the product is not computed in int.
    image.pixels.assign(static_cast<size_t>(width) * height, colour);
    return image;
}

WindowDesc desc_at(int x, int y, int width, int height) {
    WindowDesc d;
    d.x = x;
    d.y = y;
    d.width = width;
    d.height = height;
    return d;
}

TEST(HeadlessDisplay, PresentCopiesOnlyTheDirtyRectangles) {
    HeadlessHost host;
    HeadlessDisplay& display = host.display();
    NativeWindow w = display.create_window(desc_at(0, 0, 8, 6));
    // Rectangles are x, y, width, height. The first covers columns and rows 1 to 2, so (3, 1) and
    // (1, 3) lie just outside it; the second is cut to columns 6 to 7 and rows 4 to 5.
    display.present(w, filled(8, 6, 0x112233), {{1, 1, 2, 2}, {6, 4, 5, 5}});  // the second runs off the edge
    // A reference, not a copy, so the checks after the second present read the updated pixels.
    const Image& screen = display.window(w)->screen;
    struct Probe {
        int x, y;
        uint32_t colour;
    };
    const Probe probes[] = {{0, 0, kNeverPresented}, {1, 1, 0x112233}, {2, 2, 0x112233}, {3, 1, kNeverPresented},
                            {1, 3, kNeverPresented}, {6, 4, 0x112233}, {7, 5, 0x112233}, {5, 5, kNeverPresented}};
    for (const Probe& p : probes) EXPECT_EQ(screen.at(p.x, p.y), p.colour) << p.x << "," << p.y;
    // A later present over part of it leaves the rest as it was.
    display.present(w, filled(8, 6, 0x445566), {{2, 2, 1, 1}});
    EXPECT_EQ(screen.at(1, 1), 0x112233u);
    EXPECT_EQ(screen.at(2, 2), 0x445566u);
    // Counts calls, not rectangles: two presents carried three rectangles.
    EXPECT_EQ(display.window(w)->presents, 2);
}

TEST(HeadlessDisplay, ResizingKeepsThePixelsThatStillFit) {
    HeadlessHost host;
    HeadlessDisplay& display = host.display();
    NativeWindow w = display.create_window(desc_at(0, 0, 4, 4));
    display.present(w, filled(4, 4, 0xABCDEF), {{0, 0, 4, 4}});
    // From 4x4 to 6x2, the shared area is 4 columns by 2 rows. (3, 1) is its last pixel and keeps
    // its colour, while (4, 1) is new and counts as never presented.
    display.set_geometry(w, 10, 20, 6, 2);
    const HeadlessWindow* win = display.window(w);
    EXPECT_EQ(win->x, 10);
    EXPECT_EQ(win->screen.width, 6);
    EXPECT_EQ(win->screen.height, 2);
    EXPECT_EQ(win->screen.at(3, 1), 0xABCDEFu);
    EXPECT_EQ(win->screen.at(4, 1), kNeverPresented);
}

TEST(HeadlessDisplay, WindowAtFollowsStackingVisibilityAndMinimising) {
    HeadlessHost host;
    HeadlessDisplay& display = host.display();
    // The windows overlap from 50 to 99 both ways, so (60, 60) tells which is on top. (10, 10)
    // lies in the first alone and (160, 60) in neither.
    NativeWindow below = display.create_window(desc_at(0, 0, 100, 100));
    NativeWindow above = display.create_window(desc_at(50, 50, 100, 100));
    EXPECT_EQ(display.window_at(60, 60), above);
    EXPECT_EQ(display.window_at(10, 10), below);
    EXPECT_EQ(display.window_at(160, 60), 0u);
    display.raise(below);
    EXPECT_EQ(display.window_at(60, 60), below);
    EXPECT_EQ(display.top_window(), below);
    display.minimize(below);
    EXPECT_EQ(display.window_at(60, 60), above);
    // Restored before it is hidden, so the next check depends on visibility alone.
    display.restore(below);
    display.set_visible(below, false);
    EXPECT_EQ(display.top_window(), above);
    display.destroy_window(above);
    EXPECT_EQ(display.window(above), nullptr);
    // The first window still exists but is hidden, so no window counts as the top one.
    EXPECT_EQ(display.top_window(), 0u);
}

TEST(HeadlessDisplay, RecordsBeepsWithTheirTimeAndTheCursorAndClipboard) {
    HeadlessHost host;
    HeadlessDisplay& display = host.display();
    display.beep(0x30);
    // Moves the clock between the beeps, so the second stamp shows that the time is virtual and is
    // taken at the call.
    host.clock().advance_to(1500);
    display.beep(0);
    ASSERT_EQ(display.beeps().size(), 2u);
    EXPECT_EQ(display.beeps()[0].type, 0x30u);
    EXPECT_EQ(display.beeps()[0].time_ms, 0u);
    EXPECT_EQ(display.beeps()[1].time_ms, 1500u);
    display.set_cursor(CursorShape::Wait);
    EXPECT_EQ(display.cursor(), CursorShape::Wait);
    // An accented letter as two UTF-8 bytes, which have to come back unchanged.
    display.set_clipboard("caf\xC3\xA9");
    EXPECT_EQ(display.clipboard(), "caf\xC3\xA9");
}

}  // namespace
