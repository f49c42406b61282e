// Timers on the virtual clock: with and without callbacks, killing, restarting,
// coalescing of missed ticks, the table's limit and failures.
#include <gtest/gtest.h>

#include "harness/harness.h"
#include "platform/user.h"
#include "platform/user/core/window_manager.h"
#include "tests/platform/user/core/message_log.h"

using platform::harness::Harness;
using user_test::MessageLog;

namespace {

// The callback gets no pointer to the test, so its ticks are collected in a global that SetUp
// empties.
std::vector<std::pair<UINT, DWORD>> callback_ticks;

void CALLBACK_tick(HWND, UINT message, UINT id, DWORD time) {
    if (message == WM_TIMER) callback_ticks.push_back({id, time});
}

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        MessageLog::get().clear();
        // Only WM_TIMER is logged, so an empty log means that no tick reached the window
        // procedure.
        MessageLog::get().watch({WM_TIMER});
        callback_ticks.clear();
        user_test::register_log_class("TimerTest");
        hwnd = CreateWindow("TimerTest", "Timers", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 50, 50, 0, 0, 0, nullptr);
        // Works off what creating the window left in the queue, so a test that calls PeekMessage
        // itself meets only its own messages.
        h.run_until_idle();
    }
    // Each entry is a WM_TIMER, whose wParam is the timer's identifier.
    std::vector<WPARAM> tick_ids() const {
        std::vector<WPARAM> ids;
        for (const auto& e : MessageLog::get().entries) ids.push_back(e.wParam);
        return ids;
    }
    Harness h;
    HWND hwnd = 0;
};

TEST_F(TimerTest, WindowTimersTickEachPeriodWithTheirIdentifier) {
    EXPECT_NE(SetTimer(hwnd, 181, 250, nullptr), 0u);
    h.advance(249);
    EXPECT_TRUE(MessageLog::get().entries.empty());
    // 249 and 751 make 1000 ms, so the ticks fall at 250, 500, 750 and 1000.
    h.advance(751);
    EXPECT_EQ(tick_ids(), (std::vector<WPARAM>{181, 181, 181, 181}));
}

TEST_F(TimerTest, CallbacksRunWhenTheTickIsDispatchedAndNotTheWindowProcedure) {
    SetTimer(hwnd, 381, 1000, CALLBACK_tick);
    uint64_t start = h.now_ms();
    h.advance(2000);
    ASSERT_EQ(callback_ticks.size(), 2u);
    EXPECT_EQ(callback_ticks[0].first, 381u);
    // The time passed is the moment of that tick and not the end of the advance, though one call
    // covers both ticks.
    EXPECT_EQ(callback_ticks[0].second, start + 1000);
    EXPECT_EQ(callback_ticks[1].second, start + 2000);
    EXPECT_TRUE(MessageLog::get().entries.empty());
}

TEST_F(TimerTest, ATaskTimerNeedsACallbackAndGetsItsOwnIdentifier) {
    EXPECT_EQ(SetTimer(0, 5, 100, nullptr), 0u);
    // Without a window the identifier asked for does not count, so the test has to use the
    // returned one for the callback and for KillTimer.
    UINT id = SetTimer(0, 0, 100, CALLBACK_tick);
    ASSERT_NE(id, 0u);
    h.advance(100);
    ASSERT_EQ(callback_ticks.size(), 1u);
    EXPECT_EQ(callback_ticks[0].first, id);
    EXPECT_TRUE(KillTimer(0, id));
}

TEST_F(TimerTest, KillTimerStopsTheTicksAndFailsForAnUnknownTimer) {
    SetTimer(hwnd, 1, 100, nullptr);
    h.advance(100);
    EXPECT_TRUE(KillTimer(hwnd, 1));
    EXPECT_FALSE(KillTimer(hwnd, 1));
    // Five more periods pass, and the count stays at the one tick from before the kill.
    h.advance(500);
    EXPECT_EQ(tick_ids().size(), 1u);
}

TEST_F(TimerTest, SettingAgainRestartsThePeriod) {
    SetTimer(hwnd, 1, 100, nullptr);
    h.advance(90);
    SetTimer(hwnd, 1, 100, nullptr);
    // 180 ms have passed since the first call, which would have ticked at 100. The second call at
    // 90 moved the tick to 190, which the last 10 ms reach.
    h.advance(90);
    EXPECT_TRUE(MessageLog::get().entries.empty());
    h.advance(10);
    EXPECT_EQ(tick_ids().size(), 1u);
}

TEST_F(TimerTest, MissedTicksCoalesceIntoOne) {
    SetTimer(hwnd, 1, 100, nullptr);
    // Moves the clock in one jump without running the loop, so the ten periods from 100 to 1000
    // are all due when the loop next looks, and they give one message.
    h.host().clock().advance_to(h.now_ms() + 1050);
    h.run_until_idle();
    EXPECT_EQ(tick_ids().size(), 1u);
    // The phase stays that of SetTimer: the next tick is at 1100, not 1150.
    h.advance(49);
    EXPECT_EQ(tick_ids().size(), 1u);
    h.advance(1);
    EXPECT_EQ(tick_ids().size(), 2u);
}

TEST_F(TimerTest, TicksWaitWhileOtherMessagesArePending) {
    SetTimer(hwnd, 1, 10, nullptr);
    // Jumping the clock leaves the tick due but not yet dispatched. h.advance would already have
    // delivered it.
    h.host().clock().advance_to(h.now_ms() + 10);
    PostMessage(hwnd, WM_USER, 0, 0);
    MSG m;
    ASSERT_TRUE(PeekMessage(&m, 0, 0, 0, PM_REMOVE));
    // The posted message comes out first although the timer was due before it was posted.
    EXPECT_EQ(m.message, WM_USER);
    ASSERT_TRUE(PeekMessage(&m, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_TIMER);
}

TEST_F(TimerTest, TheTableIsLimitedAndADeadWindowGetsNone) {
    // One window fills the whole table, so the limit counts timers and not windows.
    for (UINT id = 1; id <= platform::user::TimerTable::kLimit; ++id) ASSERT_NE(SetTimer(hwnd, id, 1000, nullptr), 0u);
    EXPECT_EQ(SetTimer(hwnd, 999, 1000, nullptr), 0u);
    // Restarting one that exists needs no new entry.
    EXPECT_NE(SetTimer(hwnd, 1, 500, nullptr), 0u);
    HWND gone = CreateWindow("TimerTest", "", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0, 0, nullptr);
    DestroyWindow(gone);
    EXPECT_EQ(SetTimer(gone, 1, 100, nullptr), 0u);
}

TEST_F(TimerTest, DestroyingTheWindowKillsItsTimers) {
    SetTimer(hwnd, 1, 100, nullptr);
    DestroyWindow(hwnd);
    EXPECT_EQ(platform::user::window_manager().timers().size(), 0u);
}

TEST_F(TimerTest, TheLoopWaitsForTheEarliestTimer) {
    SetTimer(hwnd, 1, 300, nullptr);
    SetTimer(hwnd, 2, 120, nullptr);
    // The deadline is an absolute time on the virtual clock, and the timer set second wins because
    // 120 is less than 300.
    EXPECT_EQ(platform::user::window_manager().loop().next_deadline({}), h.now_ms() + 120);
}

}  // namespace
