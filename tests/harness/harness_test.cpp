// The harness driving the real message loop: input reaches windows at the right
// points, typed text arrives as characters, virtual time fires timers in order and
// feeds the sound device, responders answer a nested loop (and time passes in it),
// a loop with nothing scripted fails, and screenshots show what was painted.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "platform/gdi.h"
#include "platform/kernel/host_in_use.h"
#include "platform/user.h"
#include "platform/user/core/loop_hooks.h"

namespace {

using platform::harness::Hang;
using platform::harness::Harness;

// Drives a Harness against windows of one class, HarnessProbe, whose procedure logs input and
// timer messages in g_seen with the virtual time and the Shift state. The tests send input or move
// the clock, then compare that log with what should have arrived. A command or a timer can make
// the procedure open a nested message loop, which responders answer; they have to be queued before
// the loop starts, or it ends in a Hang. The log and the modal flags are globals, and a test that
// counts modal ticks resets the counter itself.
struct Seen {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    bool shift;
};

// Shared by the windows of the probe class, the modal box and its OK child included, so tests tell
// them apart by hwnd or wParam.
std::vector<Seen> g_seen;
// Cleared when run_modal starts its loop and set by a button release on OK. It stays true after
// the box closes, which is how tests see that the loop was answered.
bool g_modal_done = false;
int g_modal_ticks = 0;  // WM_TIMER messages that the nested loop itself dispatched

constexpr int kRunModal = 50;
constexpr UINT kRepost = WM_USER + 9;  // a window that always has more to do
constexpr UINT kModalTimer = 9;        // its tick opens the modal loop
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr int kBackground = COLOR_HIGHLIGHT;

// A COLORREF as a screen pixel.
uint32_t pixel(COLORREF c) { return GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c); }

// The first range begins just past WM_MOUSEMOVE, so button messages are logged but plain moves are
// not. The second takes in WM_KEYDOWN, WM_KEYUP and WM_CHAR; WM_SYSKEYDOWN lies outside it and is
// named separately.
bool interesting(UINT m) {
    return (m >= WM_MOUSEMOVE + 1 && m <= WM_RBUTTONDBLCLK) || (m >= WM_KEYDOWN && m <= WM_CHAR) || m == WM_TIMER ||
           m == WM_SYSKEYDOWN;
}

// A small modal loop of the kind a message box runs: a popup with an OK child,
// dispatching until OK is clicked.
void run_modal(HWND owner) {
    // The box is owned by the window that opened it. If a Hang is thrown out of the loop,
    // DestroyWindow below is skipped, and the box goes when TearDown destroys its owner.
    HWND box = CreateWindow("HarnessProbe", "Question", WS_POPUP | WS_CAPTION | WS_VISIBLE, 300, 300, 160, 90, owner, 0,
                            0, nullptr);
    CreateWindow("HarnessProbe", "&OK", WS_CHILD | WS_VISIBLE, 50, 40, 60, 20, box, static_cast<HMENU>(IDOK), 0,
                 nullptr);
    // A true left by an earlier box would end this loop before it handled a message.
    g_modal_done = false;
    MSG msg;
    while (!g_modal_done && GetMessage(&msg, 0, 0, 0)) {
        // Counted here because the window procedure is the same whichever loop dispatches, so
        // g_seen cannot tell a nested tick from an outer one.
        if (msg.message == WM_TIMER) ++g_modal_ticks;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    DestroyWindow(box);
}

LRESULT probe_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Logged before anything is acted on, so a message that opens the nested loop stands ahead of
    // those handled inside it. Time and Shift are read while the message is being handled, not
    // when it was posted.
    if (interesting(message))
        g_seen.push_back({hwnd, message, wParam, lParam, GetTickCount(), GetKeyState(VK_SHIFT) < 0});
    // The release alone counts and no press is needed, so a posted WM_LBUTTONUP is enough to close
    // the box.
    if (message == WM_LBUTTONUP && GetDlgCtrlID(hwnd) == IDOK) g_modal_done = true;
    if (message == WM_COMMAND && wParam == kRunModal) run_modal(hwnd);
    if (message == kRepost) PostMessage(hwnd, kRepost, 0, 0);
    if (message == WM_TIMER && wParam == kModalTimer) {
        // Stopped before the loop opens; otherwise it would tick again inside that loop and open a
        // second box on top of the first.
        KillTimer(hwnd, kModalTimer);
        run_modal(hwnd);
    }
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        // BeginPaint validates the window. Without it WM_PAINT would keep coming and
        // run_until_idle would never find the loop idle.
        HDC dc = BeginPaint(hwnd, &ps);
        // Id 7 is the fixture's child. The other windows show just the class background, which
        // lets the screenshot test find the child by colour.
        if (GetDlgCtrlID(hwnd) == 7) {
            HBRUSH red = CreateSolidBrush(kRed);
            RECT r;
            GetClientRect(hwnd, &r);
            FillRect(dc, &r, red);
            DeleteObject(red);
        }
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class HarnessLoop : public ::testing::Test {
protected:
    void SetUp() override {
        g_seen.clear();
        WNDCLASS wc{};
        // Without this style the second press of a double click would arrive as another
        // WM_LBUTTONDOWN.
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = probe_proc;
        // A system colour used as a class brush is given as its index plus one.
        wc.hbrBackground = static_cast<HBRUSH>(kBackground + 1);
        wc.lpszClassName = "HarnessProbe";
        RegisterClass(&wc);
        top_ = CreateWindow("HarnessProbe", "Probe", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 80, 300, 200, 0, 0, 0,
                            nullptr);
        child_ = CreateWindow("HarnessProbe", "", WS_CHILD | WS_VISIBLE, 40, 30, 100, 50, top_, static_cast<HMENU>(7),
                              0, nullptr);
        // Lets the first paints happen, then clears the log, so a test starts with a painted
        // window and no messages from its creation.
        h_.run_until_idle();
        g_seen.clear();
    }
    void TearDown() override {
        // The window goes first, because a class cannot be unregistered while windows of it exist.
        DestroyWindow(top_);
        UnregisterClass("HarnessProbe", 0);
    }

    // Returns copies in order of arrival, so the result stays valid after g_seen is cleared or
    // grows.
    std::vector<Seen> seen(UINT message) const {
        std::vector<Seen> out;
        for (const Seen& s : g_seen)
            if (s.message == message) out.push_back(s);
        return out;
    }

    // As a member it is built before SetUp and destroyed after TearDown, so the windows are
    // created and destroyed while its host is installed.
    Harness h_;
    HWND top_ = 0;
    HWND child_ = 0;
};

// The harness's host is the task's while the harness lives, and the task
// reaches no host once it has gone: windows left open leave its screen.
TEST(HarnessHost, IsInstalledWhileTheHarnessLivesAndLeavesWithIt) {
    // Declared outside the block so that the handle can still be tested after the harness has
    // gone.
    HWND left_open = 0;
    {
        Harness h;
        EXPECT_EQ(platform::kernel::host().display, &h.host().display());
        EXPECT_EQ(platform::kernel::host().clock->now_ms(), 0u);
        left_open = CreateWindow("BUTTON", "Left open", WS_POPUP | WS_VISIBLE, 0, 0, 50, 20, 0, 0, 0, nullptr);
        h.run_until_idle();
        EXPECT_EQ(h.host().display().stacking().size(), 1u);
    }
    EXPECT_EQ(platform::kernel::host().display, nullptr);
    EXPECT_EQ(platform::kernel::host().events, nullptr);
    EXPECT_TRUE(IsWindow(left_open)) << "the window stays the task's, with no host window";
}

TEST_F(HarnessLoop, ClicksArriveAtTheWindowAndClientPointGiven) {
    // The child covers 40 to 139 across and 30 to 79 down in the parent. (99, 49) is its last
    // pixel, while (10, 10) and (250, 150) are points of the parent on either side of it.
    const struct {
        bool child;
        int x, y;
    } cases[] = {{true, 5, 6}, {true, 99, 49}, {false, 10, 10}, {false, 250, 150}};
    for (auto c : cases) {
        HWND target = c.child ? child_ : top_;
        g_seen.clear();
        h_.click(target, c.x, c.y);
        auto downs = seen(WM_LBUTTONDOWN), ups = seen(WM_LBUTTONUP);
        ASSERT_EQ(downs.size(), 1u) << c.x << "," << c.y;
        ASSERT_EQ(ups.size(), 1u);
        EXPECT_EQ(downs[0].hwnd, target);
        EXPECT_EQ(LOWORD(downs[0].lParam), c.x);
        EXPECT_EQ(HIWORD(downs[0].lParam), c.y);
        EXPECT_EQ(ups[0].hwnd, target);
    }
    g_seen.clear();
    h_.right_click(child_, 3, 4);
    EXPECT_EQ(seen(WM_RBUTTONDOWN).size(), 1u);
    EXPECT_EQ(seen(WM_RBUTTONUP).size(), 1u);
    g_seen.clear();
    h_.double_click(child_, 3, 4);
    // The first press arrives as WM_LBUTTONDOWN and the second as WM_LBUTTONDBLCLK, hence one of
    // each.
    EXPECT_EQ(seen(WM_LBUTTONDBLCLK).size(), 1u);
    EXPECT_EQ(seen(WM_LBUTTONDOWN).size(), 1u);
}

TEST_F(HarnessLoop, TypedTextReachesTheFocusAsCharactersWithShiftWhereHeld) {
    SetFocus(child_);
    h_.type("aZ.?\xE9");
    auto chars = seen(WM_CHAR);
    ASSERT_EQ(chars.size(), 5u);
    const std::string expected = "aZ.?\xE9";
    for (size_t i = 0; i < chars.size(); ++i) {
        EXPECT_EQ(chars[i].hwnd, child_);
        // char may be signed, and \xE9 would then turn negative and not equal the wParam of 0xE9.
        EXPECT_EQ(chars[i].wParam, static_cast<unsigned char>(expected[i])) << i;
        bool shifted = expected[i] == 'Z' || expected[i] == '?';
        EXPECT_EQ(chars[i].shift, shifted) << i;
    }
    g_seen.clear();
    h_.key(VK_ESCAPE);
    ASSERT_FALSE(seen(WM_KEYDOWN).empty());
    EXPECT_EQ(seen(WM_KEYDOWN)[0].wParam, VK_ESCAPE);
    EXPECT_EQ(seen(WM_KEYUP).size(), 1u);
}

TEST_F(HarnessLoop, AMessageFilterSeesMessagesBeforeTheyAreDispatched) {
    SetFocus(child_);
    int filtered = 0;
    h_.set_message_filter([&](MSG* m) {
        if (m->message != WM_KEYDOWN) return false;
        // Returning true swallows the message, so the probe never logs the key press. The release
        // is let through and still arrives.
        ++filtered;
        return true;
    });
    h_.key(VK_DOWN);
    EXPECT_EQ(filtered, 1);
    EXPECT_TRUE(seen(WM_KEYDOWN).empty());
    EXPECT_EQ(seen(WM_KEYUP).size(), 1u);
}

TEST_F(HarnessLoop, AdvanceFiresEveryDueTimerInTimeOrder) {
    SetTimer(top_, 1, 100, nullptr);
    SetTimer(top_, 2, 170, nullptr);
    h_.advance(600);
    std::vector<std::pair<WPARAM, DWORD>> expected;
    // Builds the expected ticks by walking the milliseconds: 100, 170, 200, 300, 340, 400, 500,
    // 510, 600. The two periods first coincide at 1700, so no order between equal times is
    // assumed.
    for (DWORD t = 1; t <= 600; ++t) {
        if (t % 100 == 0) expected.push_back({1, t});
        if (t % 170 == 0) expected.push_back({2, t});
    }
    std::vector<std::pair<WPARAM, DWORD>> ticks;
    for (const Seen& s : seen(WM_TIMER)) ticks.push_back({s.wParam, s.time});
    EXPECT_EQ(ticks, expected);
    EXPECT_EQ(h_.now_ms(), 600u);
    KillTimer(top_, 1);
    KillTimer(top_, 2);
}

TEST_F(HarnessLoop, AdvanceSeesAWakeFromTheSoundAtTheMillisecondItCame) {
    // The sound device finishes 123 ms in (984 frames at 8 kHz) and wakes the loop,
    // as the media services do; no timer is near.
    constexpr int kFramesBeforeEnd = 984;
    int pulled = 0;
    platform::host::Events* events = &h_.host().events();
    platform::host::AudioFormat obtained;
    std::string error;
    ASSERT_TRUE(h_.host().audio_out().open(
        {8000, 1}, obtained,
        [&](float*, int frames) {
            // True for one pull alone, the one that crosses frame 984, so the loop is woken once.
            // At 8 frames per millisecond that is 984 / 8 = 123 ms.
            if (pulled < kFramesBeforeEnd && pulled + frames >= kFramesBeforeEnd) events->wake();
            pulled += frames;
        },
        error));
    // An output opens paused and would pull no frames until this call.
    h_.host().audio_out().set_paused(false);
    DWORD woke_at = 0;
    int handler = platform::user::add_wake_handler([&] {
        // The handler may run again later, and the first time is the one that counts.
        if (!woke_at && pulled >= kFramesBeforeEnd) woke_at = GetTickCount();
    });
    // Due after the 500 ms advance ends, so a tick cannot be what brings the loop round at 123.
    SetTimer(top_, 4, 1000, nullptr);
    h_.advance(500);
    // The handler refers to locals of this test and must not outlive them.
    platform::user::remove_wake_handler(handler);
    KillTimer(top_, 4);
    EXPECT_EQ(woke_at, 123u);
    EXPECT_EQ(h_.audio_output().size(), 8000u * 500 / 1000);
}

TEST_F(HarnessLoop, AResponderReadsANestedLoopsWindowAndPressesItsButton) {
    std::string caption;
    HWND ok = 0;
    h_.respond([&](Harness& h) {
        HWND box = h.top_window();
        caption = h.window_text(box);
        // The button's text is "&OK"; the search matches it without the mnemonic mark.
        ok = h.find_child_by_text(box, "OK");
        h.press_button(box, IDOK);
    });
    // Posted, not sent, so the nested loop opens inside run_until_idle, where the harness can run
    // the responder.
    PostMessage(top_, WM_COMMAND, kRunModal, 0);
    h_.run_until_idle();
    EXPECT_EQ(caption, "Question");
    EXPECT_NE(ok, 0);
    EXPECT_TRUE(g_modal_done);
    // The button is a child of the box and is destroyed with it when run_modal returns.
    EXPECT_FALSE(IsWindow(ok));
}

// A message that a responder posts reaches its window before the next responder
// runs, with no input to wake the loop.
TEST_F(HarnessLoop, AMessageAResponderPostsArrivesBeforeTheNextResponder) {
    // Posts the release straight to OK without harness input. If the loop did not dispatch it,
    // there would be no responder left and the run would end in a Hang.
    h_.respond([](Harness& h) { PostMessage(GetDlgItem(h.top_window(), IDOK), WM_LBUTTONUP, 0, 0); });
    PostMessage(top_, WM_COMMAND, kRunModal, 0);
    h_.run_until_idle();
    EXPECT_TRUE(g_modal_done);
}

TEST_F(HarnessLoop, TimePassesInANestedLoopBeforeTheNextResponder) {
    SetTimer(top_, 3, 100, nullptr);
    // The counter is global and may hold ticks from an earlier test.
    g_modal_ticks = 0;
    // The hold ends at 350, so the ticks at 100, 200 and 300 are dispatched by the nested loop
    // before the second responder presses OK.
    h_.respond([](Harness& h) { h.pass_time(350); });
    h_.respond([](Harness& h) { h.press_button(h.top_window(), IDOK); });
    PostMessage(top_, WM_COMMAND, kRunModal, 0);
    h_.run_until_idle();
    std::vector<DWORD> times;
    for (const Seen& s : seen(WM_TIMER)) times.push_back(s.time);
    EXPECT_EQ(times, (std::vector<DWORD>{100, 200, 300}));
    EXPECT_EQ(g_modal_ticks, 3);
    EXPECT_EQ(h_.now_ms(), 350u);
    EXPECT_TRUE(g_modal_done);
    KillTimer(top_, 3);
}

TEST_F(HarnessLoop, AdvanceGoesOnThroughAModalLoopThatATimerOpens) {
    SetTimer(top_, 6, 100, nullptr);
    // At 250 this timer opens the box. The first responder holds for 200 ms, so the second answers
    // at 450, and the outer advance then carries on to 1000.
    SetTimer(top_, kModalTimer, 250, nullptr);
    g_modal_ticks = 0;
    uint64_t answered_at = 0;
    h_.respond([](Harness& h) { h.pass_time(200); });
    h_.respond([&](Harness& h) {
        answered_at = h.now_ms();
        h.press_button(h.top_window(), IDOK);
    });
    h_.advance(1000);
    std::vector<DWORD> times;
    for (const Seen& s : seen(WM_TIMER))
        if (s.wParam == 6) times.push_back(s.time);
    // Timer 6 must show no gap or double tick where the box opened and closed: ten ticks, 100 to
    // 1000.
    std::vector<DWORD> expected;
    for (DWORD t = 100; t <= 1000; t += 100) expected.push_back(t);
    EXPECT_EQ(times, expected);
    EXPECT_EQ(answered_at, 450u);
    EXPECT_EQ(g_modal_ticks, 2);  // 300 and 400 came while the box was open
    EXPECT_TRUE(g_modal_done);
    EXPECT_EQ(h_.now_ms(), 1000u);
    // The other timer was already stopped by probe_proc when it ticked.
    KillTimer(top_, 6);
}

TEST_F(HarnessLoop, ANestedLoopWithNothingScriptedFailsWithWhatIsOnScreen) {
    PostMessage(top_, WM_COMMAND, kRunModal, 0);
    try {
        // The Hang is thrown inside the nested GetMessage and passes up through the window
        // procedure to this test.
        h_.run_until_idle();
        ADD_FAILURE() << "no Hang";
    } catch (const Hang& hang) {
        std::string what = hang.what();
        EXPECT_NE(what.find("Question"), std::string::npos) << what;
        // The description gives the button's text as it was set, with its mnemonic mark.
        EXPECT_NE(what.find("&OK"), std::string::npos) << what;
    }
}

TEST(HarnessResponders, OneNeverUsedFailsTheTestUnlessAllowed) {
    // The failure is raised when the inner harness is destroyed at the end of the block, so its
    // whole life has to lie inside the macro.
    EXPECT_NONFATAL_FAILURE(
        {
            Harness h;
            h.respond([](Harness&) {});
        },
        "1 scripted responder(s) never ran");
    Harness h;
    // Without this, the unused responder below would fail the test when h is destroyed.
    h.allow_unused_responders();
    h.respond([](Harness&) {});
}

TEST_F(HarnessLoop, ALoopThatNeverGoesIdleFailsInsteadOfSpinning) {
    // Each kRepost handled posts the next, so the queue never empties and the harness has to give
    // up by itself.
    PostMessage(top_, kRepost, 0, 0);
    try {
        h_.run_until_idle();
        ADD_FAILURE() << "no Hang";
    } catch (const Hang& hang) {
        EXPECT_NE(std::string(hang.what()).find("never goes idle"), std::string::npos) << hang.what();
    }
}

TEST_F(HarnessLoop, QuitIsRecordedNotDispatched) {
    PostQuitMessage(3);
    h_.run_until_idle();
    EXPECT_TRUE(h_.quit_seen());
    EXPECT_EQ(h_.quit_code(), 3);
}

TEST_F(HarnessLoop, AScreenshotShowsWhatWasPaintedAndACutOutOfAChild) {
    platform::host::Image part = h_.screenshot(child_);
    ASSERT_EQ(part.width, 100);
    ASSERT_EQ(part.height, 50);
    for (uint32_t p : part.pixels) ASSERT_EQ(p, 0xFF0000u);

    // In the whole window the child is one red block in the class's background.
    platform::host::Image whole = h_.screenshot(top_);
    // The bounds start inside out, so the first red pixel sets all four of them.
    int left = whole.width, top = whole.height, right = -1, bottom = -1;
    long red = 0;
    for (int y = 0; y < whole.height; ++y)
        for (int x = 0; x < whole.width; ++x)
            if (whole.at(x, y) == 0xFF0000u) {
                ++red;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    // 5000 red pixels within bounds of 100 by 50 mean a solid block, with no hole and no stray red
    // elsewhere.
    EXPECT_EQ(red, 100 * 50);
    EXPECT_EQ(right - left + 1, 100);
    EXPECT_EQ(bottom - top + 1, 50);
    // Guards the read at left - 1 below.
    ASSERT_GT(left, 0);
    EXPECT_EQ(whole.at(left - 1, top), pixel(GetSysColor(kBackground)));
    EXPECT_EQ(whole.at(right + 1, bottom), pixel(GetSysColor(kBackground)));
}

}  // namespace
