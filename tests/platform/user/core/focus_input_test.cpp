// Focus, activation and capture, and host input turned into messages: where
// clicks and keys go, characters from typed text, double clicks, disabled
// windows and their beeps.
#include <gtest/gtest.h>

#include "harness/harness.h"
#include "platform/user.h"
#include "platform/user/core/window_manager.h"
#include "tests/platform/user/core/message_log.h"

using platform::harness::Harness;
using user_test::MessageLog;

namespace {

// Host events are injected into a harness, the loop runs until idle, and the tests then compare
// what the shared MessageLog recorded with what the user API reports. SetUp builds one overlapped
// window with two children, and clears the log first because it is a process-wide singleton that
// would otherwise carry over filters and handlers. Tests call watch() only after their own
// preparations, since it empties the entries as well as setting the filter. Host events name
// native windows rather than HWNDs, so tests that inject them translate through native_window().
class FocusInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        MessageLog::get().clear();
        user_test::register_log_class("FocusTest");
        // Only this class carries CS_DBLCLKS; "FocusTest" lacks it, which is the difference the
        // double click test relies on.
        user_test::register_log_class("ListLike", CS_DBLCLKS);
        main = CreateWindow("FocusTest", "Main", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 200, 100, 0, 0, 0, nullptr);
        // The children are 40 by 40 at y 10, so this one covers client x 10 to 49 and b covers 60
        // to 99. A point such as (75, 20) is therefore in b, while (150, 20) hits the main window
        // itself.
        a = child("FocusTest", 1, 10);
        b = child("FocusTest", 2, 60);
        h.run_until_idle();
    }
    HWND child(const char* cls, int id, int x) {
        // For a child window the menu argument carries the control's id, hence the cast.
        return CreateWindow(cls, "", WS_CHILD | WS_VISIBLE, x, 10, 40, 40, main, static_cast<HMENU>(id), 0, nullptr);
    }
    std::vector<std::pair<HWND, UINT>> log() const {
        std::vector<std::pair<HWND, UINT>> out;
        for (const auto& e : MessageLog::get().entries) out.push_back({e.hwnd, e.message});
        return out;
    }
    // Constructed with the fixture and so before SetUp runs, which means the host side exists when
    // the first class is registered and the first window created.
    Harness h;
    HWND main = 0, a = 0, b = 0;
};

TEST_F(FocusInputTest, SetFocusKillsTheOldBeforeSettingTheNew) {
    SetFocus(a);
    // Watching starts after the first SetFocus, so the messages of that change stay out of the
    // count below.
    MessageLog::get().watch({WM_SETFOCUS, WM_KILLFOCUS});
    EXPECT_EQ(SetFocus(b), a);
    EXPECT_EQ(GetFocus(), b);
    ASSERT_EQ(MessageLog::get().entries.size(), 2u);
    EXPECT_EQ(log(), (std::vector<std::pair<HWND, UINT>>{{a, WM_KILLFOCUS}, {b, WM_SETFOCUS}}));
    // Each message names the other party: WM_KILLFOCUS carries the window that gains the focus,
    // WM_SETFOCUS the one that lost it.
    EXPECT_EQ(MessageLog::get().entries[0].wParam, b);
    EXPECT_EQ(MessageLog::get().entries[1].wParam, a);
}

TEST_F(FocusInputTest, ReactivationRestoresTheLastFocusedChild) {
    SetFocus(b);
    // Creating a visible top-level window activates it, which takes the focus away from b without
    // any call to SetFocus.
    HWND other = CreateWindow("FocusTest", "Other", WS_OVERLAPPED | WS_VISIBLE, 300, 0, 50, 50, 0, 0, 0, nullptr);
    EXPECT_EQ(GetActiveWindow(), other);
    EXPECT_EQ(GetFocus(), other);
    MessageLog::get().watch({WM_ACTIVATE});
    SetActiveWindow(main);
    // Only main is activated here; that the focus lands on b shows that main's last focused child
    // was remembered while another window was active.
    EXPECT_EQ(GetFocus(), b);
    // The window losing activation hears of it before the one gaining it, so the entries below are
    // read in that order.
    EXPECT_EQ(log(), (std::vector<std::pair<HWND, UINT>>{{other, WM_ACTIVATE}, {main, WM_ACTIVATE}}));
    EXPECT_EQ(MessageLog::get().entries[0].wParam, WA_INACTIVE);
    EXPECT_EQ(MessageLog::get().entries[1].wParam, WA_ACTIVE);
}

TEST_F(FocusInputTest, TheDesktopsFocusActivatesTheTask) {
    MessageLog::get().watch({WM_ACTIVATEAPP});
    platform::host::Event e;
    e.window = platform::user::native_window(main);
    e.type = platform::host::EventType::FocusLost;
    h.host().events().inject(e);
    h.run_until_idle();
    // The lost focus was on the task's only window, so no window stays active and the result is
    // null.
    EXPECT_EQ(GetActiveWindow(), 0);
    e.type = platform::host::EventType::FocusGained;
    h.host().events().inject(e);
    h.run_until_idle();
    EXPECT_EQ(GetActiveWindow(), main);
    ASSERT_EQ(MessageLog::get().entries.size(), 2u);
    // The first entry belongs to the loss and the second to the gain. Each change sends the
    // message once, as main is the only top-level window here.
    EXPECT_EQ(MessageLog::get().entries[0].wParam, FALSE);
    EXPECT_EQ(MessageLog::get().entries[1].wParam, TRUE);
}

TEST_F(FocusInputTest, APopupTheDesktopFocusesLeavesItsOwnerActive) {
    SetFocus(a);
    // With WS_POPUP the parent argument names the owner, so this is a top-level window with its
    // own host window, not a child inside main.
    HWND popup = CreateWindow("FocusTest", "", WS_POPUP | WS_VISIBLE, 20, 20, 60, 60, main, 0, 0, nullptr);
    h.run_until_idle();
    platform::host::Event e;
    e.window = platform::user::native_window(popup);
    e.type = platform::host::EventType::FocusGained;
    h.host().events().inject(e);
    h.run_until_idle();
    // The desktop's focus and the active window differ here: the host reports the popup, yet its
    // owner remains the active one.
    EXPECT_EQ(GetActiveWindow(), main);
    DestroyWindow(popup);
    h.run_until_idle();
    EXPECT_EQ(GetActiveWindow(), main);
    // The focus inside the owner must survive both the popup's gain and its destruction.
    EXPECT_EQ(GetFocus(), a);
}

// Hosts report focus changes between their windows in either order, and may
// report a window's gain before another's loss: only a focus that ends on none
// of the task's windows deactivates it.
TEST_F(FocusInputTest, TheTaskStaysActiveWhileOneOfItsWindowsHasTheDesktopsFocus) {
    SetFocus(a);
    HWND popup = CreateWindow("FocusTest", "", WS_POPUP | WS_VISIBLE, 20, 20, 60, 60, main, 0, 0, nullptr);
    HWND gone = CreateWindow("FocusTest", "", WS_POPUP | WS_VISIBLE, 20, 20, 60, 60, main, 0, 0, nullptr);
    // Taken while the window still exists, because the last case injects events for it after its
    // destruction.
    const platform::host::NativeWindow gone_native = platform::user::native_window(gone);
    DestroyWindow(gone);
    h.run_until_idle();
    using platform::host::EventType;
    struct Case {
        const char* what;
        std::vector<std::pair<EventType, HWND>> events;
        // Whether main should be the active window, with the focus in a, once all events of the
        // case are handled.
        bool active;
    };
    const Case cases[] = {
        {"the owner's loss, then the popup's gain",
         {{EventType::FocusLost, main}, {EventType::FocusGained, popup}},
         true},
        {"the popup's gain, then the owner's loss",
         {{EventType::FocusGained, popup}, {EventType::FocusLost, main}},
         true},
        {"the loss of both",
         {{EventType::FocusGained, popup}, {EventType::FocusLost, main}, {EventType::FocusLost, popup}},
         false},
        {"to another program", {{EventType::FocusLost, main}}, false},
        // The host tells of a window's gain and, once it is destroyed, of its loss.
        {"the loss of a window destroyed since", {{EventType::FocusGained, gone}, {EventType::FocusLost, gone}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::host::Event e;
        // Cases that end inactive, such as the loss of both, would spoil the next one, so each
        // case first gives main the desktop's focus again.
        e.type = EventType::FocusGained;
        e.window = platform::user::native_window(main);
        h.host().events().inject(e);
        h.run_until_idle();
        ASSERT_EQ(GetActiveWindow(), main);
        for (const auto& [type, window] : c.events) {
            e.type = type;
            e.window = window == gone ? gone_native : platform::user::native_window(window);
            // The loop doesn't run between the events of a case, so they are waiting together when
            // it does. Gain of the popup, loss of main, loss of the popup thus has to be judged by
            // where it ends, on no window.
            h.host().events().inject(e);
        }
        h.run_until_idle();
        EXPECT_EQ(GetActiveWindow(), c.active ? main : 0);
        // Reactivation brings the focus back to a, which was set once before the loop; without an
        // active window there is no focus at all.
        EXPECT_EQ(GetFocus(), c.active ? a : 0);
    }
}

// Without a window manager a window shown takes the desktop's focus, and the
// focus goes nowhere when that window goes: the platform asks for it back, and
// a click on the active window does too.
TEST_F(FocusInputTest, TheDesktopsFocusStaysOnTheActiveWindow) {
    const auto focused = [&] { return h.host().display().focused(); };
    const auto native = [](HWND w) { return platform::user::native_window(w); };
    SetActiveWindow(main);
    EXPECT_EQ(focused(), native(main));
    HWND popup = CreateWindow("FocusTest", "", WS_POPUP, 20, 20, 60, 60, main, 0, 0, nullptr);
    // SW_SHOWNA shows the popup without activating it, so the desktop's focus has to be on main
    // afterwards.
    ShowWindow(popup, SW_SHOWNA);
    EXPECT_EQ(focused(), native(main));
    // Should the desktop give it away all the same, a click brings it back.
    h.host().display().take_focus(native(popup));
    // The point lies to the right of both children, so the click reaches main, which is already
    // active. The focus must come back although the activation doesn't change.
    h.click(main, 150, 20);
    EXPECT_EQ(focused(), native(main));
    DestroyWindow(popup);
    EXPECT_EQ(focused(), native(main));
    HWND other = CreateWindow("FocusTest", "Other", WS_OVERLAPPED | WS_VISIBLE, 300, 0, 50, 50, 0, 0, 0, nullptr);
    EXPECT_EQ(focused(), native(other));
    // Hiding the active window hands activation to main, and the desktop's focus has to follow it.
    ShowWindow(other, SW_HIDE);
    EXPECT_EQ(GetActiveWindow(), main);
    EXPECT_EQ(focused(), native(main));
}

TEST_F(FocusInputTest, ClicksGoToTheChildUnderThePointInItsCoordinates) {
    MessageLog::get().watch({WM_LBUTTONDOWN, WM_LBUTTONUP});
    h.click(main, 75, 20);
    EXPECT_EQ(log(), (std::vector<std::pair<HWND, UINT>>{{b, WM_LBUTTONDOWN}, {b, WM_LBUTTONUP}}));
    // The point (75, 20) is in main's coordinates; b starts at (60, 10), which leaves (15, 10).
    EXPECT_EQ(MessageLog::get().entries[0].lParam, MAKELPARAM(15, 10));
    EXPECT_EQ(MessageLog::get().entries[0].wParam, MK_LBUTTON);
}

TEST_F(FocusInputTest, CaptureTakesTheMouseWhereverItIs) {
    SetCapture(a);
    MessageLog::get().watch({WM_LBUTTONDOWN});
    h.click(main, 75, 20);
    ASSERT_EQ(MessageLog::get().entries.size(), 1u);
    EXPECT_EQ(MessageLog::get().entries[0].hwnd, a);
    // Still relative to the capturing window even though the point is outside it: 75 - 10 = 65,
    // beyond the width of 40.
    EXPECT_EQ(MessageLog::get().entries[0].lParam, MAKELPARAM(65, 10));
    // SetCapture returns the previous holder, which shows that the click before did not end the
    // capture.
    EXPECT_EQ(SetCapture(b), a);
    ReleaseCapture();
    EXPECT_EQ(GetCapture(), 0);
}

TEST_F(FocusInputTest, DoubleClicksNeedTheClassStyle) {
    // Placed at x 120, clear of b, which ends at 100.
    HWND list = child("ListLike", 3, 120);
    h.run_until_idle();
    MessageLog::get().watch({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK});
    h.double_click(a, 5, 5);
    h.double_click(list, 5, 5);
    // Both windows get two presses. Only the class with CS_DBLCLKS has its second press turned
    // into WM_LBUTTONDBLCLK; the other sees two plain presses.
    EXPECT_EQ(log(), (std::vector<std::pair<HWND, UINT>>{
                         {a, WM_LBUTTONDOWN}, {a, WM_LBUTTONDOWN}, {list, WM_LBUTTONDOWN}, {list, WM_LBUTTONDBLCLK}}));
}

TEST_F(FocusInputTest, DisabledWindowsGetNoInputAndTheirTopLevelBeeps) {
    EnableWindow(b, FALSE);
    MessageLog::get().watch({WM_LBUTTONDOWN});
    h.click(b, 5, 5);
    EXPECT_TRUE(MessageLog::get().entries.empty()) << "neither the disabled child nor its parent";
    // A disabled child under an enabled top-level window swallows the click silently.
    EXPECT_TRUE(h.beeps().empty());
    EnableWindow(main, FALSE);
    h.click(main, 150, 80);
    EXPECT_TRUE(MessageLog::get().entries.empty());
    // With the top-level window itself disabled the click beeps, and a press with its release
    // makes one beep, not two.
    EXPECT_EQ(h.beeps().size(), 1u);
}

TEST_F(FocusInputTest, KeysGoToTheFocusOrElseTheActiveWindow) {
    MessageLog::get().watch({WM_KEYDOWN, WM_KEYUP});
    // Sent before the test sets any focus, so the keys reach main as the active window.
    h.key(VK_DOWN);
    SetFocus(a);
    h.key(VK_UP);
    EXPECT_EQ(log(), (std::vector<std::pair<HWND, UINT>>{
                         {main, WM_KEYDOWN}, {main, WM_KEYUP}, {a, WM_KEYDOWN}, {a, WM_KEYUP}}));
    EXPECT_EQ(MessageLog::get().entries[2].wParam, VK_UP);
}

TEST_F(FocusInputTest, TranslateMakesCharactersFromTypedText) {
    SetFocus(a);
    MessageLog::get().watch({WM_CHAR});
    h.type("A\xE9\r");
    std::vector<WPARAM> chars;
    for (const auto& e : MessageLog::get().entries) chars.push_back(e.wParam);
    // The byte 0xE9 must come back as 0xE9, without sign extension from char, and the carriage
    // return counts as a character too.
    EXPECT_EQ(chars, (std::vector<WPARAM>{'A', 0xE9, '\r'}));
}

TEST_F(FocusInputTest, AltCombinationsAreSystemKeys) {
    SetFocus(a);
    MessageLog::get().watch({WM_SYSKEYDOWN, WM_SYSCHAR, WM_KEYDOWN, WM_CHAR});
    h.key('P', platform::host::kModAlt);
    auto messages = MessageLog::get().messages_of(a);
    // A lower bound, so further system key messages don't break the test; the checks below look
    // for particular ones.
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), WM_KEYDOWN), 0);
    EXPECT_NE(std::find(messages.begin(), messages.end(), WM_SYSCHAR), messages.end());
    for (const auto& e : MessageLog::get().entries) {
        if (e.message == WM_SYSCHAR) {
            // 'P' above is a virtual key code. Without Shift the character made from it is the
            // lower case letter.
            EXPECT_EQ(e.wParam, 'p');
        }
    }
    // The high bit means the key is down, so Alt must have been released again by the end.
    EXPECT_FALSE(GetKeyState(VK_MENU) & 0x8000);
}

TEST_F(FocusInputTest, KeyStateFollowsTheRetrievedMessages) {
    bool shift_seen = false;
    MessageLog::get().handlers[WM_KEYDOWN] = [&](HWND, WPARAM, LPARAM, LRESULT&) {
        // Sampled while the message is being handled, because Shift is up again when h.key
        // returns. Each WM_KEYDOWN overwrites the value, so the last one decides.
        shift_seen = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
        return false;
    };
    h.key('X', platform::host::kModShift);
    EXPECT_TRUE(shift_seen);
    EXPECT_FALSE(GetKeyState(VK_SHIFT) & 0x8000);
}

TEST_F(FocusInputTest, MouseMovesSetTheClassCursor) {
    // Starting from the wait cursor makes the change to the arrow visible.
    SetCursor(LoadCursor(0, IDC_WAIT));
    EXPECT_EQ(h.cursor(), platform::host::CursorShape::Wait);
    h.mouse_move(a, 3, 3);
    // The arrow is the class cursor that register_log_class sets.
    EXPECT_EQ(GetCursor(), LoadCursor(0, IDC_ARROW));
    EXPECT_EQ(h.cursor(), platform::host::CursorShape::Arrow);
    POINT p;
    GetCursorPos(&p);
    // The position is in screen coordinates: a starts at 10 inside main, which is at 0, and 10 + 3
    // = 13.
    EXPECT_EQ(p.x, 13);
    EXPECT_EQ(p.y, 13);
}

TEST_F(FocusInputTest, SetCursorReturnsThePreviousAndSystemCursorsAreStable) {
    HCURSOR arrow = LoadCursor(0, IDC_ARROW);
    HCURSOR wait = LoadCursor(0, IDC_WAIT);
    EXPECT_NE(arrow, 0);
    EXPECT_NE(wait, arrow);
    EXPECT_EQ(LoadCursor(0, IDC_WAIT), wait);
    SetCursor(arrow);
    EXPECT_EQ(SetCursor(wait), arrow);
    EXPECT_EQ(SetCursor(arrow), wait);
}

TEST_F(FocusInputTest, MessageBeepReachesTheHost) {
    MessageBeep(MB_ICONEXCLAMATION);
    ASSERT_EQ(h.beeps().size(), 1u);
    EXPECT_EQ(h.beeps()[0].type, MB_ICONEXCLAMATION);
}

}  // namespace
