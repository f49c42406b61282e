// The About box from the Help menu: its notice lines in the variable-pitch
// font, the ways that end it and the one that does not.
#include <gtest/gtest.h>

#include <string>

#include "platform/gdi.h"
#include "tests/dialogs/dialogs_fixture.h"

namespace {

using dialogs_test::DialogsTest;
using dialogs_test::OpenSystemMenu;
using platform::harness::Harness;

class AboutBox : public DialogsTest {};

// Pixels of a window as the screen shows it that are darker than the face.
int DarkPixels(const Harness& h, HWND hwnd) {
    const platform::host::Image image = h.screenshot(hwnd);
    int dark = 0;
    for (uint32_t p : image.pixels) {
        const int luminance = ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
        dark += luminance < 3 * 96;
    }
    return dark;
}

TEST_F(AboutBox, ShowsItsNoticeLinesInTheVariablePitchFont) {
    h.respond([](Harness& h) {
        HWND box = h.top_window();
        EXPECT_EQ(h.window_text(box), "About Sonatine");
        HGDIOBJ variable = GetStockObject(ANSI_VAR_FONT);
        for (int id : {410, 411, 412}) {
            HWND line = GetDlgItem(box, id);
            EXPECT_FALSE(h.window_text(line).empty()) << id;
            EXPECT_EQ(static_cast<HGDIOBJ>(SendMessage(line, WM_GETFONT, 0, 0)), variable) << id;
            EXPECT_GT(DarkPixels(h, line), 20) << "notice line " << id << " is not seen";
        }
        // The other texts keep the box's own font.
        HWND version = h.find_child_by_text(box, "Version 1.0");
        ASSERT_NE(version, 0);
        EXPECT_NE(static_cast<HGDIOBJ>(SendMessage(version, WM_GETFONT, 0, 0)), variable);
        h.expect_matches_golden(h.screenshot(box), "tests/dialogs/golden/about_box.png");
        h.press_button(box, IDOK);
    });
    s.command(IDM_ABOUT);
}

TEST_F(AboutBox, EndsThroughOkEnterOrCloseButNotEscape) {
    enum class End { ok, enter, systemMenuClose, desktopClose };
    for (End end : {End::ok, End::enter, End::systemMenuClose, End::desktopClose}) {
        SCOPED_TRACE(static_cast<int>(end));
        HWND stillOpen = 0;
        h.respond([](Harness& h) {
            h.key(VK_ESCAPE);
            h.pass_time(10);
        });
        // After Escape the box is still there, and answers only the real ends.
        h.respond([&](Harness& h) {
            HWND box = h.top_window();
            stillOpen = IsWindowVisible(box) ? box : 0;
            switch (end) {
                case End::ok:
                    h.press_button(box, IDOK);
                    break;
                case End::enter:
                    h.key(VK_RETURN);
                    break;
                case End::systemMenuClose:
                    OpenSystemMenu(h);
                    break;
                case End::desktopClose:
                    h.close_window(box);
                    break;
            }
        });
        if (end == End::systemMenuClose) h.respond([](Harness& h) { h.type("c"); });
        s.command(IDM_ABOUT);
        ASSERT_NE(stillOpen, 0) << "Escape ended the box";
        EXPECT_FALSE(IsWindow(stillOpen));
        EXPECT_TRUE(IsWindowEnabled(hwndMain));
    }
}

}  // namespace
