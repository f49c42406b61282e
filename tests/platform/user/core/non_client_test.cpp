// Non-client bands (a menu bar's place), the child border, the caret, the end of
// the session and the clipboard.
#include <gtest/gtest.h>

#include "platform/gdi.h"
#include "harness/harness.h"
#include "platform/user.h"
#include "platform/user/core/non_client.h"
#include "platform/user/core/window_manager.h"
#include "tests/platform/user/core/message_log.h"

using platform::harness::Harness;
using user_test::MessageLog;

namespace {

// A recording handler stands in for a menu bar: it paints a 20 pixel band green and notes the
// mouse messages and menu keys routed to it. The fixture attaches it to a window whose top band it
// owns, so a test can tell from the recorder, the message log and the frame's pixels which side
// handled something. The fixture keeps a shared pointer to the handler, so the test can read it
// after handing it over.
struct BandRecorder : platform::user::NonClientHandler {
    int paints = 0;
    std::vector<std::pair<UINT, POINT>> mouse_seen;
    std::vector<int> menus;
    void paint(HWND, HDC hdc) override {
        ++paints;
        RECT r{0, 0, 400, 20};
        HBRUSH b = CreateSolidBrush(RGB(0, 255, 0));
        FillRect(hdc, &r, b);
        DeleteObject(b);
    }
    void mouse(HWND, UINT message, POINT p) override { mouse_seen.push_back({message, p}); }
    void key_menu(HWND, int character) override { menus.push_back(character); }
};

class NonClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        MessageLog::get().clear();
        user_test::register_log_class("BandTest", 0, static_cast<HBRUSH>(COLOR_WINDOW + 1));
        hwnd = CreateWindow("BandTest", "Bands", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 200, 120, 0, 0, 0, nullptr);
        band = std::make_shared<BandRecorder>();
        // The rectangle holds a thickness for each side, not a position: 20 at the top, nothing
        // elsewhere.
        platform::user::set_non_client(hwnd, RECT{0, 20, 0, 0}, band);
        h.run_until_idle();
    }
    // Reads the whole window's frame, so client y has the band's 20 added; the mask drops the top
    // byte, leaving the colour alone.
    uint32_t pixel(int x, int y) const { return platform::user::window_frame(hwnd)->at(x, y) & 0xFFFFFF; }
    Harness h;
    HWND hwnd = 0;
    std::shared_ptr<BandRecorder> band;
};

TEST_F(NonClientTest, TheClientAreaStartsBelowTheBandWhichTheHandlerPaints) {
    RECT client;
    GetClientRect(hwnd, &client);
    // The window is 120 high and the band takes 20 of it.
    EXPECT_EQ(client.bottom, 100);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    EXPECT_EQ(origin.y, 20);
    EXPECT_GE(band->paints, 1);
    EXPECT_EQ(pixel(5, 5), 0x0000FF00u);
    EXPECT_EQ(pixel(5, 25), GetSysColor(COLOR_WINDOW) & 0xFFFFFF) << "the client area is the class brush's";
}

TEST_F(NonClientTest, MouseInTheBandGoesToTheHandlerInWindowCoordinates) {
    MessageLog::get().watch({WM_LBUTTONDOWN});
    h.click(hwnd, 30, -15);  // client y -15 lies in the band
    EXPECT_TRUE(MessageLog::get().entries.empty());
    auto down = std::find_if(band->mouse_seen.begin(), band->mouse_seen.end(),
                             [](const auto& m) { return m.first == WM_LBUTTONDOWN; });
    ASSERT_NE(down, band->mouse_seen.end());
    EXPECT_EQ(down->second.x, 30);
    // The handler counts from the window's top edge: -15 + 20 = 5.
    EXPECT_EQ(down->second.y, 5);
    h.click(hwnd, 30, 5);
    EXPECT_EQ(MessageLog::get().entries.size(), 1u);
}

TEST_F(NonClientTest, TheKeyboardAsksTheHandlerForTheMenu) {
    h.key(VK_F10);
    h.key('F', platform::host::kModAlt);
    // F10 alone asks for the menu without a character, passed as 0. Alt with F passes the lower
    // case letter, as Shift is up.
    EXPECT_EQ(band->menus, (std::vector<int>{0, 'f'}));
}

TEST_F(NonClientTest, AChildBorderIsDrawnAroundItsClientArea) {
    HWND c = CreateWindow("BandTest", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 30, 30, hwnd, 1, 0, nullptr);
    h.run_until_idle();
    RECT r;
    GetClientRect(c, &r);
    // The border takes one pixel on each side, so 30 becomes 28.
    EXPECT_EQ(r.right, 28);
    // The child's top-left corner: x 10, and y 10 plus the band's 20.
    EXPECT_EQ(pixel(10, 30), GetSysColor(COLOR_WINDOWFRAME) & 0xFFFFFF);
    EXPECT_EQ(pixel(25, 45), GetSysColor(COLOR_WINDOW) & 0xFFFFFF);
}

TEST_F(NonClientTest, TheCaretBlinksByInversionOffTheClock) {
    ASSERT_TRUE(CreateCaret(hwnd, 0, 2, 10));
    SetCaretPos(50, 40);
    // Client (50, 40) is row 60 of the frame. The colour is read before the caret shows, to
    // compare with later.
    uint32_t background = pixel(50, 60);
    ShowCaret(hwnd);
    h.run_until_idle();
    EXPECT_EQ(pixel(50, 60), background ^ 0xFFFFFF);
    h.advance(platform::user::Caret::kBlinkMs);
    EXPECT_EQ(pixel(50, 60), background);
    h.advance(platform::user::Caret::kBlinkMs);
    EXPECT_EQ(pixel(50, 60), background ^ 0xFFFFFF);
    HideCaret(hwnd);
    // The caret was in its inverted phase, so hiding it has to invert the pixels back.
    EXPECT_EQ(pixel(50, 60), background);
    // The largest value means that no blink is due, so a hidden caret gives the loop nothing to
    // wait for.
    EXPECT_EQ(platform::user::window_manager().caret().next_blink(), UINT64_MAX);
    EXPECT_TRUE(DestroyCaret());
    EXPECT_FALSE(DestroyCaret());
}

TEST_F(NonClientTest, EndSessionAsksEveryWindowAndQuitsWhenAllAgree) {
    struct Case {
        bool agree;
        bool quits;
    };
    // The refusal must come first, because agreement destroys the window that both cases use.
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        MessageLog::get().watch({WM_QUERYENDSESSION, WM_ENDSESSION});
        MessageLog::get().handlers[WM_QUERYENDSESSION] = [&](HWND, WPARAM, LPARAM, LRESULT& r) {
            r = c.agree;
            return true;
        };
        platform::host::Event e;
        e.type = platform::host::EventType::EndSession;
        h.host().events().inject(e);
        h.run_until_idle();
        // WM_ENDSESSION follows even a refusal; its wParam tells whether the session really ends.
        EXPECT_EQ(MessageLog::get().messages_of(hwnd), (std::vector<UINT>{WM_QUERYENDSESSION, WM_ENDSESSION}));
        EXPECT_EQ(MessageLog::get().entries[1].wParam, c.agree ? TRUE : FALSE);
        EXPECT_EQ(IsWindow(hwnd), !c.quits);
        EXPECT_EQ(h.quit_seen(), c.quits);
    }
}

TEST_F(NonClientTest, ClipboardTextConvertsCodePages) {
    ASSERT_TRUE(SetClipboardText("na\xEFve"));
    // The single byte EF becomes the two UTF-8 bytes C3 AF on the host's side.
    EXPECT_EQ(h.host().display().clipboard(), "na\xC3\xAFve");
    char buffer[4];
    // Four bytes hold three characters and the terminator, and the returned length leaves the
    // terminator out.
    EXPECT_EQ(GetClipboardText(buffer, sizeof buffer), 3);
    EXPECT_STREQ(buffer, "na\xEF");
}

}  // namespace
