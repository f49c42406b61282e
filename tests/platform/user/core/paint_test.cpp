// Update regions, WM_PAINT and WM_ERASEBKGND, WM_SETREDRAW, and what window DCs
// may touch: the client area minus shown children and the siblings above.
#include <gtest/gtest.h>

#include "platform/gdi.h"
#include "harness/harness.h"
#include "platform/user.h"
#include "platform/user/core/window_manager.h"
#include "tests/platform/user/core/message_log.h"

using platform::harness::Harness;
using user_test::MessageLog;

namespace {

// Regions are made invalid or drawn on directly, and the tests then check which paint messages
// follow and which pixels of the window's frame change. SetUp lets the first paint finish before
// it starts watching, so a test sees only the painting it caused itself. Filling with a colour
// other than the class brush's is what makes an erase, or a clipped area, visible in the pixels.
constexpr uint32_t kRed = 0x00FF0000;

class PaintTest : public ::testing::Test {
protected:
    void SetUp() override {
        MessageLog::get().clear();
        user_test::register_log_class("PaintTest", 0, static_cast<HBRUSH>(COLOR_WINDOW + 1));
        hwnd = CreateWindow("PaintTest", "Paint", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 120, 100, 0, 0, 0, nullptr);
        h.run_until_idle();
        MessageLog::get().entries.clear();
        MessageLog::get().watch({WM_PAINT, WM_ERASEBKGND});
    }
    // Frame pixels have red in the high colour byte, unlike COLORREF, so RGB(255, 0, 0) reads back
    // as 0xFF0000. The mask drops the top byte.
    uint32_t pixel(int x, int y) const { return platform::user::window_frame(hwnd)->at(x, y) & 0xFFFFFF; }
    // Fills a window's whole client area through GetDC.
    static void fill(HWND w, COLORREF colour) {
        // Drawing through GetDC takes effect at once and needs no invalid area or WM_PAINT.
        HDC dc = GetDC(w);
        RECT r;
        GetClientRect(w, &r);
        HBRUSH b = CreateSolidBrush(colour);
        FillRect(dc, &r, b);
        DeleteObject(b);
        ReleaseDC(w, dc);
    }
    Harness h;
    HWND hwnd = 0;
};

TEST_F(PaintTest, TwoInvalidRectsGiveOnePaintOfTheirUnion) {
    RECT seen{};
    // Returning true keeps the message from DefWindowProc, so BeginPaint and EndPaint here are
    // what make the area valid again.
    MessageLog::get().handlers[WM_PAINT] = [&](HWND w, WPARAM, LPARAM, LRESULT&) {
        PAINTSTRUCT ps;
        BeginPaint(w, &ps);
        seen = ps.rcPaint;
        EndPaint(w, &ps);
        return true;
    };
    RECT a{10, 10, 20, 20}, b{50, 40, 60, 70};
    InvalidateRect(hwnd, &a, FALSE);
    InvalidateRect(hwnd, &b, FALSE);
    RECT update;
    // FALSE asks for no erase, and the query leaves the area invalid, so the paint below still
    // comes.
    EXPECT_TRUE(GetUpdateRect(hwnd, &update, FALSE));
    h.run_until_idle();
    EXPECT_EQ(MessageLog::get().messages_of(hwnd), (std::vector<UINT>{WM_PAINT}));
    EXPECT_EQ(seen.left, 10);
    EXPECT_EQ(seen.top, 10);
    // The smallest rectangle around both: left and top from the first, 10 and 10, right and bottom
    // from the second, 60 and 70.
    EXPECT_EQ(seen.right, 60);
    EXPECT_EQ(seen.bottom, 70);
    EXPECT_FALSE(GetUpdateRect(hwnd, &update, FALSE));
}

TEST_F(PaintTest, EraseIsAskedOnlyWhenAnInvalidationWantedIt) {
    struct Case {
        BOOL erase;
        std::vector<UINT> expected;
    };
    // The erase message is logged after WM_PAINT because it is sent from within the painting that
    // DefWindowProc does.
    for (const Case& c : {Case{FALSE, {WM_PAINT}}, Case{TRUE, {WM_PAINT, WM_ERASEBKGND}}}) {
        MessageLog::get().entries.clear();
        InvalidateRect(hwnd, nullptr, c.erase);
        h.run_until_idle();
        EXPECT_EQ(MessageLog::get().messages_of(hwnd), c.expected) << "erase " << c.erase;
    }
}

TEST_F(PaintTest, TheClassBrushErasesTheInvalidPartOnly) {
    // Red first, so that the part erased to the class brush stands out from the part left alone.
    fill(hwnd, RGB(255, 0, 0));
    RECT part{0, 0, 30, 30};
    InvalidateRect(hwnd, &part, TRUE);
    h.run_until_idle();
    EXPECT_EQ(pixel(5, 5), GetSysColor(COLOR_WINDOW) & 0xFFFFFF);
    EXPECT_EQ(pixel(50, 50), kRed);
}

TEST_F(PaintTest, ValidatedAreasAreNotPainted) {
    InvalidateRect(hwnd, nullptr, FALSE);
    // A null rectangle validates the whole client area, which cancels the paint before the loop
    // gets to it.
    ValidateRect(hwnd, nullptr);
    h.run_until_idle();
    EXPECT_TRUE(MessageLog::get().entries.empty());
}

TEST_F(PaintTest, UpdateWindowPaintsNowAndOnlyWhenSomethingIsInvalid) {
    UpdateWindow(hwnd);
    EXPECT_TRUE(MessageLog::get().entries.empty());
    InvalidateRect(hwnd, nullptr, FALSE);
    // The message must be logged on return, without the loop having run.
    UpdateWindow(hwnd);
    EXPECT_EQ(MessageLog::get().messages_of(hwnd), (std::vector<UINT>{WM_PAINT}));
}

TEST_F(PaintTest, SetRedrawFalseStopsPaintingUntilTurnedBackOn) {
    SendMessage(hwnd, WM_SETREDRAW, FALSE, 0);
    InvalidateRect(hwnd, nullptr, TRUE);
    h.run_until_idle();
    EXPECT_TRUE(MessageLog::get().entries.empty());
    SendMessage(hwnd, WM_SETREDRAW, TRUE, 0);
    // Invalidated anew after redraw is turned on, so the test does not depend on what became of
    // the earlier invalidation.
    InvalidateRect(hwnd, nullptr, TRUE);
    h.run_until_idle();
    EXPECT_EQ(MessageLog::get().messages_of(hwnd), (std::vector<UINT>{WM_PAINT, WM_ERASEBKGND}));
}

TEST_F(PaintTest, ParentsArePaintedBeforeTheirChildren) {
    HWND child = CreateWindow("PaintTest", "", WS_CHILD | WS_VISIBLE, 10, 10, 20, 20, hwnd, 5, 0, nullptr);
    MessageLog::get().watch({WM_PAINT});
    h.run_until_idle();
    MessageLog::get().entries.clear();
    // The child is invalidated first, so a parent painted first can't be explained by the order of
    // the calls.
    InvalidateRect(child, nullptr, FALSE);
    InvalidateRect(hwnd, nullptr, FALSE);
    h.run_until_idle();
    ASSERT_EQ(MessageLog::get().entries.size(), 2u);
    EXPECT_EQ(MessageLog::get().entries[0].hwnd, hwnd);
    EXPECT_EQ(MessageLog::get().entries[1].hwnd, child);
}

TEST_F(PaintTest, WindowDCsClipChildrenAndSiblingsAbove) {
    // first lies above second in z-order (children keep their creation order).
    HWND first = CreateWindow("PaintTest", "", WS_CHILD | WS_VISIBLE, 10, 10, 40, 40, hwnd, 1, 0, nullptr);
    HWND second = CreateWindow("PaintTest", "", WS_CHILD | WS_VISIBLE, 30, 30, 40, 40, hwnd, 2, 0, nullptr);
    ASSERT_NE(first, 0);
    ASSERT_NE(second, 0);
    h.run_until_idle();
    // The parent's fill must leave both children alone, which is why the first child is still
    // white at (20, 20).
    fill(hwnd, RGB(255, 0, 0));
    // second covers 30 to 69 each way and first 10 to 49, so the shared square from 30 to 49 stays
    // first's. The probe at (40, 40) lies in it; (60, 60) lies beyond it and turns blue.
    fill(second, RGB(0, 0, 255));
    uint32_t white = GetSysColor(COLOR_WINDOW) & 0xFFFFFF;
    struct Probe {
        int x, y;
        uint32_t expected;
        const char* what;
    };
    for (const Probe& p :
         {Probe{5, 5, kRed, "parent outside children"}, Probe{20, 20, white, "first child, untouched by the parent"},
          Probe{40, 40, white, "overlap: first lies above second"},
          Probe{60, 60, 0x000000FF, "second outside the overlap"}})
        EXPECT_EQ(pixel(p.x, p.y), p.expected) << p.what;
}

TEST_F(PaintTest, HidingAChildRepaintsWhatItCovered) {
    HWND child = CreateWindow("PaintTest", "", WS_CHILD | WS_VISIBLE, 10, 10, 20, 20, hwnd, 1, 0, nullptr);
    h.run_until_idle();
    MessageLog::get().entries.clear();
    ShowWindow(child, SW_HIDE);
    RECT update;
    // Read before the loop runs, while the area uncovered by the child is still waiting to be
    // painted.
    ASSERT_TRUE(GetUpdateRect(hwnd, &update, FALSE));
    EXPECT_EQ(update.left, 10);
    // The child's lower edge in the parent's coordinates: 10 + 20 = 30.
    EXPECT_EQ(update.bottom, 30);
    h.run_until_idle();
    EXPECT_EQ(MessageLog::get().messages_of(hwnd), (std::vector<UINT>{WM_PAINT, WM_ERASEBKGND}));
}

TEST_F(PaintTest, PaintedPixelsReachTheHostWhenTheLoopGoesIdle) {
    fill(hwnd, RGB(255, 0, 0));
    const auto* shown = h.host().display().window(platform::user::native_window(hwnd));
    ASSERT_NE(shown, nullptr);
    // The fill has changed the window's frame but not yet what the host shows; running the loop
    // until idle carries it over.
    EXPECT_NE(shown->screen.at(3, 3) & 0xFFFFFF, kRed);
    h.run_until_idle();
    EXPECT_EQ(shown->screen.at(3, 3) & 0xFFFFFF, kRed);
}

}  // namespace
