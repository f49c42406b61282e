// Scroll bars: range and position kept inside each other, the messages of the
// mouse (arrows with repeat, the track, the thumb) and of the keys, and a
// window's own bars in its non-client area.
#include "platform/user/controls/scroll_bar_state.h"
#include "tests/platform/user/dialogs/dialog_fixture.h"

using namespace dialog_test;
using platform::harness::Harness;

namespace {

// One recorded scroll message. The defaulted comparison lets a test check a whole sequence,
// position and sender included, in one expectation.
struct Scroll {
    WPARAM code;
    int pos;
    HWND control;
    bool operator==(const Scroll&) const = default;
};

// The window procedure is a plain function without access to the fixture, so the record lives in a
// static. It outlasts each test, which is why SetUp clears it.
std::vector<Scroll>& scrolls() {
    static std::vector<Scroll> s;
    return s;
}

LRESULT scroll_recorder(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_HSCROLL || message == WM_VSCROLL) {
        // The low word of lParam is the position and the high word the bar's handle, which is 0
        // for a window's own bar. The message is only recorded; no position is set in answer.
        scrolls().push_back({wParam, LOWORD(lParam), HIWORD(lParam)});
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class ScrollBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        scrolls().clear();
        WNDCLASS wc{0, scroll_recorder, 0, 0, 0, 0, 0, COLOR_BTNFACE + 1, nullptr, "ScrollHost"};
        RegisterClass(&wc);
        host = CreateWindow("ScrollHost", "host", WS_POPUP | WS_VISIBLE, 0, 0, 300, 100, 0, 0, 0, nullptr);
        bar = CreateWindow("SCROLLBAR", "", WS_CHILD | WS_VISIBLE | SBS_HORZ | WS_TABSTOP, 10, 10, 200, 17, host,
                           static_cast<HMENU>(7), 0, nullptr);
        // The range goes first because a position is clamped to the range in force when it is set.
        SetScrollRange(bar, SB_CTL, 0, 1000, FALSE);
        SetScrollPos(bar, SB_CTL, 500, TRUE);
        h.run_until_idle();
    }
    std::vector<WPARAM> codes() const {
        std::vector<WPARAM> c;
        for (const Scroll& s : scrolls()) c.push_back(s.code);
        return c;
    }
    Harness h;
    HWND host = 0, bar = 0;
};

TEST_F(ScrollBarTest, PositionStaysInsideTheRange) {
    struct Case {
        int min, max, set, expected;
    };
    // For example, 50 in 100..200 is raised to 100, and 9 in the single-value range 5..5 becomes
    // 5.
    const Case cases[] = {{0, 1000, 1200, 1000}, {0, 1000, -5, 0}, {10, 20, 15, 15}, {100, 200, 50, 100}, {5, 5, 9, 5}};
    for (const Case& c : cases) {
        SetScrollRange(bar, SB_CTL, c.min, c.max, FALSE);
        SetScrollPos(bar, SB_CTL, c.set, TRUE);
        EXPECT_EQ(GetScrollPos(bar, SB_CTL), c.expected) << c.min << ".." << c.max << " set " << c.set;
    }
    SetScrollRange(bar, SB_CTL, 0, 100, FALSE);
    SetScrollPos(bar, SB_CTL, 80, FALSE);
    // 80 lies outside 0..50, so the range change alone has to move the position to 50.
    SetScrollRange(bar, SB_CTL, 0, 50, FALSE);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 50) << "a narrower range pulls the thumb in";
    int lo = -1, hi = -1;
    GetScrollRange(bar, SB_CTL, &lo, &hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 50);
}

// A moved thumb redraws only its old and its new place, also after a range set
// without redrawing, and the bar then looks as a bar painted whole does.
TEST_F(ScrollBarTest, AMovedThumbRedrawsItsPlacesAndLooksAsAWholeRepaint) {
    struct Step {
        int min, max, pos;  // min > max: the range is left alone
    };
    // The third step is the hard one: the thumb is still drawn at 900 of 1000 when the range
    // becomes 0..50 without redrawing. The following move to 10 has to clear the thumb from where
    // it was last drawn, not from where the new range would put it.
    const Step steps[] = {{1, 0, 520}, {1, 0, 900}, {0, 50, 10}, {1, 0, 45}, {0, 2000, 3}, {0, 1000, 999}, {1, 0, 1}};
    for (const Step& step : steps) {
        if (step.min <= step.max) SetScrollRange(bar, SB_CTL, step.min, step.max, FALSE);
        SetScrollPos(bar, SB_CTL, step.pos, TRUE);
        h.run_until_idle();
        const std::vector<uint32_t> moved = h.screenshot(bar).pixels;
        // Invalidating the whole bar gives the reference picture. Any trace the partial redraw
        // left behind would differ from it.
        InvalidateRect(bar, nullptr, FALSE);
        h.run_until_idle();
        EXPECT_EQ(moved, h.screenshot(bar).pixels) << "pos " << step.pos;
    }
    // A move of a few pixels redraws the thumb's two places, and a move within
    // one pixel of the track nothing.
    RECT update{};
    // The last step left the position at 1 of 0..1000. Moving to 30 shifts the thumb by less than
    // 29/1000 of 200 pixels, under 6, so its old and new places overlap and the update stays
    // narrow.
    SetScrollPos(bar, SB_CTL, 30, TRUE);
    // The update region has to be read before the harness runs until idle, because painting
    // empties it.
    ASSERT_TRUE(GetUpdateRect(bar, &update, FALSE));
    EXPECT_LT(update.right - update.left, 2 * 17);
    h.run_until_idle();
    SetScrollPos(bar, SB_CTL, 31, TRUE);
    EXPECT_FALSE(GetUpdateRect(bar, &update, FALSE));
}

TEST_F(ScrollBarTest, ArrowsAndTrackSendLineAndPageThenEndScroll) {
    const int mid = 8;
    struct Case {
        int x;
        WPARAM code;
    };
    // The bar is 200 pixels long with its thumb near the middle. 3 and 196 hit the arrows at the
    // ends, while 30 and 170 hit the track on either side of the thumb. The position stays at 500,
    // so each case meets the same layout.
    const Case cases[] = {{3, SB_LINELEFT}, {196, SB_LINERIGHT}, {30, SB_PAGELEFT}, {170, SB_PAGERIGHT}};
    for (const Case& c : cases) {
        scrolls().clear();
        h.click(bar, c.x, mid);
        EXPECT_EQ(codes(), (std::vector<WPARAM>{c.code, SB_ENDSCROLL})) << c.x;
        EXPECT_EQ(scrolls().front().control, bar);
    }
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 500) << "the bar leaves its thumb to its parent";
}

TEST_F(ScrollBarTest, HoldingAnArrowRepeatsOnTheTimer) {
    h.mouse_down(bar, 3, 8);
    h.advance(1000);
    h.mouse_up(bar, 3, 8);
    std::vector<WPARAM> c = codes();
    size_t lines = std::count(c.begin(), c.end(), SB_LINELEFT);
    // The bounds are loose so that the test does not fix the exact delay and rate of the repeat,
    // only that the line code recurs at a moderate pace.
    EXPECT_GE(lines, 5u);
    EXPECT_LE(lines, 10u);
    EXPECT_EQ(c.back(), SB_ENDSCROLL);
}

TEST_F(ScrollBarTest, DraggingTheThumbTracksAndReleasingPositions) {
    platform::user::ScrollBarState state{0, 1000, 500};
    // The layout is computed from the same size, range and position as the bar, so the drag starts
    // on the thumb without a pixel place written into the test.
    platform::user::ScrollBarLayout layout({0, 0, 200, 17}, false, state, 500);
    RECT thumb = layout.part(platform::user::ScrollPart::Thumb);
    int x = (thumb.left + thumb.right) / 2;
    h.drag(bar, x, 8, 196 - 17, 8);
    // One track message, the final position and the end are the least a drag can send, and the
    // indexing from the back below relies on there being two.
    ASSERT_GE(scrolls().size(), 3u);
    std::vector<WPARAM> c = codes();
    EXPECT_EQ(c[c.size() - 2], SB_THUMBPOSITION);
    EXPECT_EQ(c.back(), SB_ENDSCROLL);
    // Starting below the range lets a first tracked position of 0 pass the strict comparison.
    int last = -1;
    for (const Scroll& s : scrolls())
        if (s.code == SB_THUMBTRACK) {
            EXPECT_GT(s.pos, last) << "the tracked place moves with the pointer";
            last = s.pos;
        }
    // The position sent on release has to repeat the last one tracked.
    EXPECT_EQ(scrolls()[scrolls().size() - 2].pos, last);
    EXPECT_EQ(last, 1000) << "the thumb dragged to the end is at the top of the range";
}

TEST_F(ScrollBarTest, KeysOfAFocusedBar) {
    SetFocus(bar);
    // The bar is horizontal, but the up and down codes serve it too, as they have the same values
    // as the left and right ones.
    const std::pair<int, WPARAM> keys[] = {{VK_LEFT, SB_LINEUP},   {VK_RIGHT, SB_LINEDOWN}, {VK_PRIOR, SB_PAGEUP},
                                           {VK_NEXT, SB_PAGEDOWN}, {VK_HOME, SB_TOP},       {VK_END, SB_BOTTOM}};
    for (auto [key, code] : keys) {
        scrolls().clear();
        h.key(key);
        EXPECT_EQ(codes(), (std::vector<WPARAM>{code, SB_ENDSCROLL})) << key;
    }
}

TEST_F(ScrollBarTest, AWindowsOwnBarTakesRoomAndHidesWithAnEmptyRange) {
    HWND list = CreateWindow("ScrollHost", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL, 10, 30, 100, 60, host,
                             static_cast<HMENU>(8), 0, nullptr);
    RECT before;
    GetClientRect(list, &before);
    // With no range set yet the bar takes no room despite WS_VSCROLL. A range of 0..10 shows it
    // and narrows the client area by 17 pixels.
    SetScrollRange(list, SB_VERT, 0, 10, TRUE);
    RECT with;
    GetClientRect(list, &with);
    EXPECT_EQ(before.right - with.right, 17);
    SetScrollPos(list, SB_VERT, 4, TRUE);
    EXPECT_EQ(GetScrollPos(list, SB_VERT), 4);
    h.run_until_idle();
    scrolls().clear();
    // The lower arrow, just inside the border at the bottom right.
    h.click(host, 10 + 100 - 9, 30 + 60 - 4);
    // The child has the same class as the host, so its own procedure records these. The control is
    // 0 because the bar is not a window, and line and end codes carry position 0 although the
    // thumb is at 4.
    EXPECT_EQ(scrolls(), (std::vector<Scroll>{{SB_LINEDOWN, 0, 0}, {SB_ENDSCROLL, 0, 0}}));
    // Equal ends leave nothing to scroll, so the bar goes and the client area regains its width.
    SetScrollRange(list, SB_VERT, 0, 0, TRUE);
    RECT hidden;
    GetClientRect(list, &hidden);
    EXPECT_EQ(hidden.right, before.right);
}

}  // namespace
