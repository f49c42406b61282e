// The loop's order of message kinds, its filters, re-entrant sends and quitting.
#include <gtest/gtest.h>

#include "harness/harness.h"
#include "platform/user.h"
#include "platform/user/core/loop_hooks.h"
#include "platform/user/core/window_manager.h"
#include "tests/platform/user/core/message_log.h"

using platform::harness::Harness;
using user_test::MessageLog;

namespace {

// Work of several kinds is queued by posting, setting timers, invalidating or injecting host
// events, and then taken out through PeekMessage, GetMessage or the harness's idle run, so that
// order and results can be compared. SetUp runs the loop until idle and drops the logged entries,
// which leaves each test a quiet queue. Time comes from the harness's clock, so waits can be
// checked to the exact millisecond.
class MessageLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        MessageLog::get().clear();
        user_test::register_log_class("LoopTest", 0, static_cast<HBRUSH>(COLOR_WINDOW + 1));
        hwnd = CreateWindow("LoopTest", "Loop", WS_OVERLAPPED | WS_VISIBLE, 10, 10, 100, 80, 0, 0, 0, nullptr);
        h.run_until_idle();
        MessageLog::get().entries.clear();
    }
    Harness h;
    HWND hwnd = 0;
};

TEST_F(MessageLoopTest, PostedBeforeInputBeforePaintBeforeTimers) {
    MessageLog::get().watch({WM_USER, WM_LBUTTONDOWN, WM_PAINT, WM_TIMER});
    SetTimer(hwnd, 7, 10, nullptr);
    // The timer is due after 10 ms, so moving the clock by 20 makes it ready before the loop runs.
    h.host().clock().advance_to(h.now_ms() + 20);
    InvalidateRect(hwnd, nullptr, FALSE);
    platform::host::Event down;
    down.type = platform::host::EventType::MouseDown;
    down.window = platform::user::native_window(hwnd);
    down.x = 5;
    down.y = 5;
    down.button = 1;
    h.host().events().inject(down);
    // Posted last although it is expected first: the order must come from the kind of message, not
    // from when it arrived.
    PostMessage(hwnd, WM_USER, 0, 0);
    h.run_until_idle();
    std::vector<UINT> expected{WM_USER, WM_LBUTTONDOWN, WM_PAINT, WM_TIMER};
    EXPECT_EQ(MessageLog::get().messages_of(hwnd), expected);
}

TEST_F(MessageLoopTest, PeekFiltersByWindowAndRangeAndCanLeaveTheMessage) {
    HWND other = CreateWindow("LoopTest", "Other", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0, 0, nullptr);
    PostMessage(hwnd, WM_USER + 1, 1, 0);
    PostMessage(other, WM_USER + 2, 2, 0);
    PostMessage(hwnd, WM_USER + 3, 3, 0);
    MSG m;
    // PM_NOREMOVE leaves the message in the queue, and the last peek of this test finds it again.
    ASSERT_TRUE(PeekMessage(&m, other, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(m.message, WM_USER + 2u);
    ASSERT_TRUE(PeekMessage(&m, 0, WM_USER + 3, WM_USER + 3, PM_REMOVE));
    EXPECT_EQ(m.wParam, 3);
    // The same range is now empty, so the peek before did remove its message although an older one
    // was ahead of it.
    EXPECT_FALSE(PeekMessage(&m, 0, WM_USER + 3, WM_USER + 3, PM_REMOVE));
    ASSERT_TRUE(PeekMessage(&m, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_USER + 1u);
    ASSERT_TRUE(PeekMessage(&m, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_USER + 2u);
}

TEST_F(MessageLoopTest, QuitEndsGetMessageWithItsCodeAfterPostedMessages) {
    PostMessage(hwnd, WM_USER, 0, 0);
    PostQuitMessage(3);
    MSG m;
    EXPECT_TRUE(GetMessage(&m, 0, 0, 0));
    EXPECT_EQ(m.message, WM_USER);
    // GetMessage returns false only for WM_QUIT, and still fills in the message, whose wParam is
    // the exit code.
    EXPECT_FALSE(GetMessage(&m, 0, 0, 0));
    EXPECT_EQ(m.message, WM_QUIT);
    EXPECT_EQ(m.wParam, 3);
}

TEST_F(MessageLoopTest, ThreadMessagesHaveNoWindowAndPostingToADeadWindowFails) {
    // A null window posts to the thread itself; the message comes out with a null hwnd.
    EXPECT_TRUE(PostMessage(0, WM_USER + 5, 0, 0));
    MSG m;
    ASSERT_TRUE(PeekMessage(&m, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.hwnd, 0);
    EXPECT_EQ(m.message, WM_USER + 5u);
    HWND gone = CreateWindow("LoopTest", "", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0, 0, nullptr);
    DestroyWindow(gone);
    EXPECT_FALSE(PostMessage(gone, WM_USER, 0, 0));
}

TEST_F(MessageLoopTest, MessagesOfADestroyedWindowAreDropped) {
    HWND doomed = CreateWindow("LoopTest", "", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0, 0, nullptr);
    PostMessage(doomed, WM_USER + 9, 0, 0);
    DestroyWindow(doomed);
    MSG m;
    // The filter admits only the message posted above, so an empty result means that it went with
    // its window.
    EXPECT_FALSE(PeekMessage(&m, 0, WM_USER + 9, WM_USER + 9, PM_REMOVE));
}

TEST_F(MessageLoopTest, SendIsReentrantAndNested) {
    // A handler that sends to itself, as a Stop command sent from inside another
    // command does: each level finishes before the one that sent it.
    std::vector<int> trace;
    // Depth 3 answers 100 and the three levels above it add 1 each, giving 103. Each level records
    // its depth on entry and its negative on exit; level 0 records 0 both times, as -0 is 0.
    MessageLog::get().handlers[WM_USER] = [&](HWND w, WPARAM depth, LPARAM, LRESULT& r) {
        trace.push_back(static_cast<int>(depth));
        if (depth < 3)
            r = SendMessage(w, WM_USER, depth + 1, 0) + 1;
        else
            r = 100;
        trace.push_back(-static_cast<int>(depth));
        return true;
    };
    EXPECT_EQ(SendMessage(hwnd, WM_USER, 0, 0), 103);
    EXPECT_EQ(trace, (std::vector<int>{0, 1, 2, 3, -3, -2, -1, 0}));
}

TEST_F(MessageLoopTest, AProcedureMayDestroyItsOwnWindowDuringASend) {
    MessageLog::get().handlers[WM_USER] = [](HWND w, WPARAM, LPARAM, LRESULT& r) {
        DestroyWindow(w);
        r = IsWindow(w) ? 1 : 2;
        return true;
    };
    EXPECT_EQ(SendMessage(hwnd, WM_USER, 0, 0), 2);
    EXPECT_FALSE(IsWindow(hwnd));
    // The handler would have answered 2, so 0 shows that nothing ran for the destroyed window.
    EXPECT_EQ(SendMessage(hwnd, WM_USER, 0, 0), 0);
}

TEST_F(MessageLoopTest, WakeHandlersRunWhenTheLoopLooksForWork) {
    int runs = 0;
    int handle = platform::user::add_wake_handler([&] {
        // Posts on the first run only, and the peek below must return that message from the same
        // call, so the handlers have to run before the queue is found empty.
        if (++runs == 1) PostMessage(hwnd, WM_USER + 4, 0, 0);
    });
    MSG m;
    EXPECT_TRUE(PeekMessage(&m, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_USER + 4u);
    platform::user::remove_wake_handler(handle);
    // The handler may have run more than once by now, so the count is compared with this value and
    // not with 1.
    int before = runs;
    PeekMessage(&m, 0, 0, 0, PM_REMOVE);
    EXPECT_EQ(runs, before);
}

// A service's thread may wake the loop while the wake handlers run (the sound
// device's end, the bus): that wake is looked at at once, not at the next timer.
TEST_F(MessageLoopTest, AWakeWhileTheHandlersRunIsNotKeptForTheNextTimer) {
    SetTimer(hwnd, 1, 500, nullptr);
    int runs = 0;
    int handle = platform::user::add_wake_handler([&] {
        // The first run wakes the loop from inside the handler, and only a second run posts the
        // message. If that wake were lost, GetMessage would sleep until the timer at 500 ms and
        // return WM_TIMER instead.
        if (++runs == 1) h.host().events().wake();
        if (runs == 2) PostMessage(hwnd, WM_USER + 5, 0, 0);
    });
    const uint64_t start = h.now_ms();
    // The end lies far beyond the timer, so it is not what ends the wait.
    h.host().events().set_budget_end(start + 10000);
    MSG m;
    ASSERT_TRUE(GetMessage(&m, 0, 0, 0));
    h.host().events().set_budget_end(0);
    platform::user::remove_wake_handler(handle);
    EXPECT_EQ(m.message, WM_USER + 5u);
    EXPECT_EQ(h.now_ms(), start) << "the wake waited for the timer";
}

TEST_F(MessageLoopTest, GetMessageWaitsOnTheHostUntilTheNextTimer) {
    SetTimer(hwnd, 1, 500, nullptr);
    uint64_t start = h.now_ms();
    h.host().events().set_budget_end(start + 10000);
    MSG m;
    ASSERT_TRUE(GetMessage(&m, 0, 0, 0));
    h.host().events().set_budget_end(0);
    EXPECT_EQ(m.message, WM_TIMER);
    // The clock moves exactly to the timer's due time, neither short of it nor past it.
    EXPECT_EQ(h.now_ms(), start + 500);
}

}  // namespace
