// Creating and destroying windows: the messages and their order, failed
// creation, the tree, and what a destroyed window takes with it.
#include <gtest/gtest.h>

#include "harness/harness.h"
#include "platform/user.h"
#include "platform/user/core/window_manager.h"
#include "tests/platform/user/core/message_log.h"

using platform::harness::Harness;
using user_test::MessageLog;

namespace {

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        MessageLog::get().clear();
        user_test::register_log_class("LifeTest");
    }
    HWND top(DWORD style = WS_OVERLAPPED | WS_VISIBLE) {
        return CreateWindow("LifeTest", "Top", style, 0, 0, 100, 100, 0, 0, 0, nullptr);
    }
    // For a child window the menu argument of CreateWindow carries the control identifier, hence
    // the cast. Positions are relative to the parent's client area.
    HWND child(HWND parent, int id, int x = 0, int y = 0) {
        return CreateWindow("LifeTest", "", WS_CHILD | WS_VISIBLE, x, y, 20, 20, parent, static_cast<HMENU>(id), 0,
                            nullptr);
    }
    Harness h;
};

TEST_F(LifecycleTest, CreateSendsCreateThenSizeThenMoveWithTheCreateStruct) {
    std::string name_seen;
    int cx_seen = 0;
    MessageLog::get().watch({WM_CREATE, WM_SIZE, WM_MOVE});
    MessageLog::get().handlers[WM_CREATE] = [&](HWND, WPARAM, LPARAM l, LRESULT&) {
        auto* cs = reinterpret_cast<CREATESTRUCT*>(l);
        // The text is copied inside the handler because the structure belongs to the creation in
        // progress and need not outlast the message.
        name_seen = cs->lpszName;
        cx_seen = cs->cx;
        return false;
    };
    HWND w = CreateWindow("lifetest", "Caption", WS_OVERLAPPED, 5, 6, 70, 40, 0, 0, 0, nullptr);
    ASSERT_NE(w, 0);
    EXPECT_EQ(MessageLog::get().messages_of(w), (std::vector<UINT>{WM_CREATE, WM_SIZE, WM_MOVE}));
    EXPECT_EQ(name_seen, "Caption");
    EXPECT_EQ(cx_seen, 70);
    // Entry 1 is the WM_SIZE, with the client width in the low word and the height in the high
    // word. The window has no border, so the client area is the full 70 by 40.
    EXPECT_EQ(MessageLog::get().entries[1].lParam, MAKELPARAM(70, 40));
}

TEST_F(LifecycleTest, MinusOneFromCreateFailsTheCreation) {
    MessageLog::get().handlers[WM_CREATE] = [](HWND, WPARAM, LPARAM, LRESULT& r) {
        r = -1;
        return true;
    };
    MessageLog::get().watch({WM_DESTROY, WM_NCDESTROY});
    EXPECT_EQ(top(), 0);
    // The caller never gets the handle of the failed window, so the log is asked with 0, which
    // does not narrow it to one window. The window was already created far enough to need both
    // destroy messages.
    EXPECT_EQ(MessageLog::get().messages_of(0), (std::vector<UINT>{WM_DESTROY, WM_NCDESTROY}));
}

TEST_F(LifecycleTest, CreationFailsForAnUnknownClassOrAChildWithoutParent) {
    EXPECT_EQ(CreateWindow("NoSuchClass", "", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0, 0, nullptr), 0);
    EXPECT_EQ(CreateWindow("LifeTest", "", WS_CHILD, 0, 0, 10, 10, 0, 0, 0, nullptr), 0);
}

TEST_F(LifecycleTest, DestroyGoesParentFirstThenFreesChildrenFirst) {
    HWND p = top();
    HWND a = child(p, 1);
    HWND a1 = child(a, 11);
    HWND b = child(p, 2);
    // The log starts watching after the windows exist, so it holds nothing but the destruction.
    MessageLog::get().watch({WM_DESTROY, WM_NCDESTROY});
    std::vector<std::pair<HWND, UINT>> order;
    EXPECT_TRUE(DestroyWindow(p));
    for (const auto& e : MessageLog::get().entries) order.push_back({e.hwnd, e.message});
    // WM_DESTROY goes down the tree, each parent before its children: p, a, a1, b. WM_NCDESTROY
    // comes back up, children before their parent: a1, a, b, p. A parent can therefore still reach
    // its children while it handles WM_DESTROY.
    std::vector<std::pair<HWND, UINT>> expected{{p, WM_DESTROY},   {a, WM_DESTROY},    {a1, WM_DESTROY},
                                                {b, WM_DESTROY},   {a1, WM_NCDESTROY}, {a, WM_NCDESTROY},
                                                {b, WM_NCDESTROY}, {p, WM_NCDESTROY}};
    EXPECT_EQ(order, expected);
    for (HWND w : {p, a, a1, b}) EXPECT_FALSE(IsWindow(w));
    EXPECT_FALSE(DestroyWindow(p));
}

TEST_F(LifecycleTest, OwnedPopupsGoBeforeTheirOwner) {
    HWND owner = top();
    // For a popup the parent argument names the owner. The popup is no child of it, yet GetParent
    // returns the owner.
    HWND popup = CreateWindow("LifeTest", "Popup", WS_POPUP | WS_CAPTION, 0, 0, 30, 30, owner, 0, 0, nullptr);
    EXPECT_EQ(GetWindow(popup, GW_OWNER), owner);
    EXPECT_EQ(GetParent(popup), owner);
    MessageLog::get().watch({WM_DESTROY});
    DestroyWindow(owner);
    EXPECT_EQ(MessageLog::get().entries.front().hwnd, popup);
    EXPECT_FALSE(IsWindow(popup));
}

TEST_F(LifecycleTest, DestroyingReleasesFocusCaptureAndTheHostWindow) {
    HWND p = top();
    HWND c = child(p, 1);
    SetFocus(c);
    SetCapture(c);
    // The host's handle has to be fetched while p exists, since it is needed after the window is
    // gone.
    auto native = platform::user::native_window(p);
    ASSERT_NE(h.host().display().window(native), nullptr);
    // Focus and capture are on the child, so destroying the parent has to release what its
    // descendants hold as well.
    DestroyWindow(p);
    EXPECT_EQ(GetFocus(), 0);
    EXPECT_EQ(GetCapture(), 0);
    EXPECT_EQ(GetActiveWindow(), 0);
    EXPECT_EQ(h.host().display().window(native), nullptr);
}

TEST_F(LifecycleTest, HandlesAreNotReusedRightAway) {
    HWND first = top();
    DestroyWindow(first);
    HWND second = top();
    EXPECT_NE(second, 0);
    // A program may keep the handle of a destroyed window for a while. If the next window got the
    // same value, the old handle would silently mean the new window.
    EXPECT_NE(second, first);
    EXPECT_FALSE(IsWindow(first));
}

TEST_F(LifecycleTest, TheTreeInCreationOrder) {
    HWND p = top();
    HWND a = child(p, 1), b = child(p, 2), c = child(p, 3);
    struct Case {
        HWND from;
        UINT relation;
        HWND expected;
    };
    // Siblings are linked in creation order, so a is first and c last, and going past the end
    // gives 0. The desktop's first child is p, the only top-level window here.
    for (const Case& k :
         {Case{p, GW_CHILD, a}, Case{a, GW_HWNDNEXT, b}, Case{c, GW_HWNDNEXT, 0}, Case{c, GW_HWNDPREV, b},
          Case{b, GW_HWNDFIRST, a}, Case{a, GW_HWNDLAST, c}, Case{GetDesktopWindow(), GW_CHILD, p}})
        EXPECT_EQ(GetWindow(k.from, k.relation), k.expected) << "from " << k.from << " relation " << k.relation;
    HWND grandchild = child(b, 21);
    // IsChild accepts a descendant at any depth, while GetDlgItem below looks at direct children
    // only and so does not find 21 under p.
    EXPECT_TRUE(IsChild(p, grandchild));
    EXPECT_FALSE(IsChild(a, grandchild));
    EXPECT_EQ(GetParent(grandchild), b);
    EXPECT_EQ(GetDlgItem(p, 2), b);
    EXPECT_EQ(GetDlgItem(p, 21), 0);
    EXPECT_EQ(GetDlgCtrlID(b), 2);
}

TEST_F(LifecycleTest, GeometryInScreenAndClientCoordinates) {
    HWND p = CreateWindow("LifeTest", "", WS_OVERLAPPED, 100, 50, 200, 150, 0, 0, 0, nullptr);
    HWND c = CreateWindow("LifeTest", "", WS_CHILD | WS_BORDER, 10, 20, 30, 40, p, 1, 0, nullptr);
    RECT r;
    GetWindowRect(c, &r);
    // The parent has no border, so its client area starts at 100, 50. The child at 10, 20 is then
    // at 110, 70 on the screen, and its width of 30 puts the right edge at 140.
    EXPECT_EQ(r.left, 110);
    EXPECT_EQ(r.top, 70);
    EXPECT_EQ(r.right, 140);
    GetClientRect(c, &r);  // inside the one-pixel border
    // A client rectangle starts at 0, 0, so right and bottom are its size: 30 and 40 less a pixel
    // on each side.
    EXPECT_EQ(r.right, 28);
    EXPECT_EQ(r.bottom, 38);
    POINT pt{0, 0};
    ClientToScreen(c, &pt);
    // The client origin lies inside the border, one pixel beyond the window's corner at 110, 70.
    // Converted to the parent's client area it is 11, 21.
    EXPECT_EQ(pt.x, 111);
    EXPECT_EQ(pt.y, 71);
    ScreenToClient(p, &pt);
    EXPECT_EQ(pt.x, 11);
    EXPECT_EQ(pt.y, 21);
    MoveWindow(c, 50, 60, 10, 10, TRUE);
    GetWindowRect(c, &r);
    // The new place is again relative to the parent: 100 + 50 gives the left edge, and 50 + 60
    // plus the height of 10 gives the bottom.
    EXPECT_EQ(r.left, 150);
    EXPECT_EQ(r.bottom, 120);
}

// A top-level window's frame lives in memory: a template or a call asking for a
// window of millions of pixels a side gets a bounded one, not an allocation that
// ends the program.
TEST_F(LifecycleTest, ATopLevelWindowIsNeverLargerThanItsBound) {
    HWND w = CreateWindow("LifeTest", "", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 1000000, 70000, 0, 0, 0, nullptr);
    ASSERT_NE(w, 0);
    RECT r;
    GetWindowRect(w, &r);
    EXPECT_EQ(r.right - r.left, platform::user::kMaxTopLevelSize);
    EXPECT_EQ(r.bottom - r.top, platform::user::kMaxTopLevelSize);
    MoveWindow(w, 0, 0, 300, 2000000, TRUE);
    GetWindowRect(w, &r);
    // Each side is bounded on its own, so the width that fits is kept. MoveWindow has to apply the
    // bound as well as CreateWindow.
    EXPECT_EQ(r.right - r.left, 300);
    EXPECT_EQ(r.bottom - r.top, platform::user::kMaxTopLevelSize);
    HWND c = child(w, 1);
    MoveWindow(c, 0, 0, 100000, 10, TRUE);
    GetWindowRect(c, &r);
    EXPECT_EQ(r.right - r.left, 100000) << "a child draws into its top-level window's frame and is not bounded";
}

TEST_F(LifecycleTest, PointsFindTheDeepestShownWindow) {
    HWND p = CreateWindow("LifeTest", "", WS_OVERLAPPED | WS_VISIBLE, 100, 100, 200, 200, 0, 0, 0, nullptr);
    HWND a = child(p, 1, 10, 10);
    HWND inner = child(a, 2, 5, 5);
    HWND hidden = CreateWindow("LifeTest", "", WS_CHILD, 100, 100, 20, 20, p, 3, 0, nullptr);
    // On the screen p covers 100 to 300, a starts at 110 and inner at 115. So 116 is in inner and
    // 111 only in a. At 205 there is only the hidden child, which is passed over in favour of p.
    EXPECT_EQ(WindowFromPoint({116, 116}), inner);
    EXPECT_EQ(WindowFromPoint({111, 111}), a);
    EXPECT_EQ(WindowFromPoint({205, 205}), p);
    EXPECT_EQ(WindowFromPoint({50, 50}), 0);
    // ChildWindowFromPoint takes client coordinates and stops at direct children, so it gives a
    // where the search above went on to inner. It also finds hidden children, and gives 0 for a
    // point outside the client area.
    EXPECT_EQ(ChildWindowFromPoint(p, {16, 16}), a);
    EXPECT_EQ(ChildWindowFromPoint(p, {105, 105}), hidden);
    EXPECT_EQ(ChildWindowFromPoint(p, {-1, 5}), 0);
}

TEST_F(LifecycleTest, VisibilityFollowsAncestorsAndTheHost) {
    HWND p = top(WS_OVERLAPPEDWINDOW);
    HWND c = child(p, 1);
    // The host's record is looked up once and read again after each change below.
    auto* shown = h.host().display().window(platform::user::native_window(p));
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->visible);
    // The child has WS_VISIBLE itself but counts as invisible while its parent is hidden, and
    // becomes visible with the parent without a call of its own.
    EXPECT_FALSE(IsWindowVisible(c));
    // ShowWindow returns whether the window was visible before, not whether the call worked. That
    // is why hiding the minimized window below returns true.
    EXPECT_FALSE(ShowWindow(p, SW_SHOW));
    EXPECT_TRUE(IsWindowVisible(c));
    EXPECT_TRUE(shown->visible);
    EXPECT_EQ(GetActiveWindow(), p);
    ShowWindow(p, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(p));
    EXPECT_TRUE(shown->minimized);
    EXPECT_TRUE(ShowWindow(p, SW_HIDE));
    EXPECT_FALSE(shown->visible);
}

TEST_F(LifecycleTest, TextOfTopLevelWindowsIsTheHostTitleInUtf8) {
    HWND p = top();
    SetWindowText(p, "Caf\xE9");
    char buffer[4];
    // A buffer of four bytes holds three characters and the terminating zero. The result is the
    // number copied, while GetWindowTextLength counts the full text.
    EXPECT_EQ(GetWindowText(p, buffer, sizeof buffer), 3);
    EXPECT_STREQ(buffer, "Caf");
    EXPECT_EQ(GetWindowTextLength(p), 4);
    // The byte E9 becomes the two bytes C3 A9, so the host's title is one byte longer than the
    // window's text.
    EXPECT_EQ(h.host().display().window(platform::user::native_window(p))->title, "Caf\xC3\xA9");
}

TEST_F(LifecycleTest, EnablingSendsEnableAndReportsThePreviousState) {
    HWND p = top();
    MessageLog::get().watch({WM_ENABLE});
    // EnableWindow returns whether the window was disabled before, so disabling an enabled one
    // gives false.
    EXPECT_FALSE(EnableWindow(p, FALSE));
    EXPECT_FALSE(IsWindowEnabled(p));
    EXPECT_TRUE(EnableWindow(p, FALSE));
    EXPECT_TRUE(EnableWindow(p, TRUE));
    // Three calls give two messages, because disabling a window that is already disabled changes
    // nothing.
    EXPECT_EQ(MessageLog::get().messages_of(p), (std::vector<UINT>{WM_ENABLE, WM_ENABLE}));
}

TEST_F(LifecycleTest, CloseRequestDestroysThroughTheSystemCommand) {
    HWND p = top();
    h.run_until_idle();
    MessageLog::get().watch({WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY});
    h.close_window(p);
    // The request reaches the window as a system command, which leads to WM_CLOSE and that to the
    // destruction. A program can therefore step in at either message before the window is gone.
    EXPECT_EQ(MessageLog::get().messages_of(0), (std::vector<UINT>{WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}));
    EXPECT_FALSE(IsWindow(p));
}

}  // namespace
