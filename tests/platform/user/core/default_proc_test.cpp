// What DefWindowProc does with the messages a window passes on, and the host's
// requests that reach windows through it.
#include <gtest/gtest.h>

#include "platform/gdi.h"
#include "harness/harness.h"
#include "platform/user.h"
#include "platform/user/core/window_manager.h"
#include "tests/platform/user/core/message_log.h"

using platform::harness::Harness;
using user_test::MessageLog;

namespace {

class DefaultProcTest : public ::testing::Test {
protected:
    void SetUp() override {
        MessageLog::get().clear();
        user_test::register_log_class("DefTest");
        hwnd = CreateWindow("DefTest", "Default", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 60, 0, 0, 0, nullptr);
        // The first painting is finished here, so that later counts and logs hold only what a test
        // causes.
        h.run_until_idle();
    }
    Harness h;
    HWND hwnd = 0;
};

TEST_F(DefaultProcTest, ControlColoursDefaultToTheWindowColours) {
    HDC dc = GetDC(hwnd);
    for (WORD kind : {CTLCOLOR_STATIC, CTLCOLOR_EDIT, CTLCOLOR_LISTBOX, CTLCOLOR_DLG}) {
        // An unusual text colour is put back each round, so the later check cannot pass on what
        // the previous kind left in the device context.
        SetTextColor(dc, RGB(1, 2, 3));
        // The high word of lParam carries the kind of control, and the low word, the control
        // itself, is 0 here.
        auto brush = static_cast<HBRUSH>(SendMessage(hwnd, WM_CTLCOLOR, dc, MAKELPARAM(0, kind)));
        LOGBRUSH lb{};
        ASSERT_NE(GetObject(brush, sizeof lb, &lb), 0) << kind;
        EXPECT_EQ(lb.lbColor, GetSysColor(COLOR_WINDOW)) << kind;
        EXPECT_EQ(GetTextColor(dc), GetSysColor(COLOR_WINDOWTEXT)) << kind;
        EXPECT_EQ(GetBkColor(dc), GetSysColor(COLOR_WINDOW)) << kind;
    }
    ReleaseDC(hwnd, dc);
}

TEST_F(DefaultProcTest, SystemCommandsCloseAndMinimize) {
    SendMessage(hwnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(IsIconic(hwnd));
    SendMessage(hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(IsIconic(hwnd));
    // Watching starts after the minimise and restore steps. WM_DESTROY follows WM_CLOSE because
    // the default answer to a close request is to destroy the window.
    MessageLog::get().watch({WM_CLOSE, WM_DESTROY});
    SendMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(MessageLog::get().messages_of(hwnd), (std::vector<UINT>{WM_CLOSE, WM_DESTROY}));
}

TEST_F(DefaultProcTest, AltF4AsksTheWindowToClose) {
    MessageLog::get().watch({WM_CLOSE});
    h.key(VK_F4, platform::host::kModAlt);
    EXPECT_EQ(MessageLog::get().messages_of(hwnd), (std::vector<UINT>{WM_CLOSE}));
}

TEST_F(DefaultProcTest, WheelStepsGoToTheFocusWindow) {
    HWND c = CreateWindow("DefTest", "", WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, hwnd, 1, 0, nullptr);
    SetFocus(c);
    MessageLog::get().watch({WM_MOUSEWHEEL});
    // The point (50, 30) lies outside the 20 by 20 child, so the message can reach the child only
    // through its focus.
    h.wheel(hwnd, 50, 30, -2);
    ASSERT_EQ(MessageLog::get().entries.size(), 1u);
    EXPECT_EQ(MessageLog::get().entries[0].hwnd, c);
    // Each wheel step counts 120 and the sign gives the direction, so two steps back make -240,
    // read as a signed 16-bit value.
    EXPECT_EQ(static_cast<int16_t>(MessageLog::get().entries[0].wParam), -240);
}

TEST_F(DefaultProcTest, AnExposedWindowIsPresentedWhole) {
    const auto* shown = h.host().display().window(platform::user::native_window(hwnd));
    ASSERT_NE(shown, nullptr);
    // The count is saved first because shown is read again after the event, when exactly one more
    // present is expected.
    int before = shown->presents;
    platform::host::Event e;
    e.type = platform::host::EventType::Exposed;
    e.window = platform::user::native_window(hwnd);
    h.host().events().inject(e);
    h.run_until_idle();
    EXPECT_EQ(shown->presents, before + 1);
    // Comparing all pixels with the window's frame shows that the whole picture was presented, not
    // just a part.
    EXPECT_EQ(shown->screen.pixels, platform::user::window_frame(hwnd)->pixels);
}

}  // namespace
