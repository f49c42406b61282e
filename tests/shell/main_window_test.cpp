// The main window as a person meets it: what start-up shows, the keyboard, the
// menus' graying, the colours of fields and lists, the check boxes, and closing.
#include <gtest/gtest.h>

#include "platform/gdi.h"
#include "platform/host/host.h"
#include "platform/kernel.h"
#include "platform/kernel/libraries.h"
#include "platform/kernel/proc_instances.h"
#include "platform/user/core/window_manager.h"
#include "tests/support/sonatine_session.h"

namespace {

using sonatine_test::SonatineSession;

TEST(MainWindow, StartsReadyWithItsDefaults) {
    SonatineSession s;
    s.start();
    EXPECT_TRUE(IsWindowVisible(hwndMain));
    EXPECT_EQ(s.h.window_text(hwndMain), "Sonatine");
    EXPECT_EQ(GetFocus(), s.item(IDC_PLAY));
    EXPECT_EQ(IsDlgButtonChecked(hwndMain, IDC_BOTH), 1u);
    EXPECT_EQ(IsDlgButtonChecked(hwndMain, IDC_WAVE), 0u);
    EXPECT_EQ(s.text(IDC_FILENAME), "*.wav, *.mid, *.rmi");
    EXPECT_EQ(s.text(IDC_STATUS), "Ready");
    EXPECT_EQ(s.text(IDC_QUEUECAPTION), "Playlist Queue - [untitled]");
    EXPECT_EQ(s.text(IDC_POSITION), "0.00 sec.");
    EXPECT_EQ(fileTypeFilter, 3);
    EXPECT_EQ(hwndQueue, s.item(IDC_QUEUELIST));
    EXPECT_EQ(hwndScroll, s.item(IDC_SCROLL));
    EXPECT_NE(whiteBrush, 0);

    // The scratch list lies beyond the window's right edge: never seen.
    RECT client, scratch;
    GetClientRect(hwndMain, &client);
    GetWindowRect(s.item(IDC_SCRATCH), &scratch);
    POINT origin{0, 0};
    ClientToScreen(hwndMain, &origin);
    EXPECT_GE(scratch.left - origin.x, client.right);
    // The whole window over an empty drive: every control's place, size and look.
    s.h.expect_matches_golden(s.h.screenshot(hwndMain), "tests/shell/golden/main_window.png");
}

// The one frame presented at start-up already shows Play's focus: its look then
// is the one it has when the focus comes back to it, not the one without.
TEST(MainWindow, TheFirstFrameShowsTheFocus) {
    SonatineSession s;
    s.start();
    const auto* shown = s.h.host().display().window(platform::user::native_window(hwndMain));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->presents, 1);
    const auto first = s.h.screenshot(s.item(IDC_PLAY)).pixels;
    s.h.key(VK_TAB);
    const auto without = s.h.screenshot(s.item(IDC_PLAY)).pixels;
    s.h.key(VK_TAB, platform::host::kModShift);
    ASSERT_EQ(GetFocus(), s.item(IDC_PLAY));
    EXPECT_NE(first, without);
    EXPECT_EQ(first, s.h.screenshot(s.item(IDC_PLAY)).pixels);
}

TEST(MainWindow, TabSkipsTheFilenameFieldTheScrollBarAndTheScratchList) {
    SonatineSession s;
    s.start();
    std::vector<int> seen;
    for (int i = 0; i < 40; ++i) {
        s.h.key(VK_TAB);
        seen.push_back(GetDlgCtrlID(GetFocus()));
    }
    for (int never : {IDC_FILENAME, IDC_SCROLL, IDC_SCRATCH})
        EXPECT_EQ(std::count(seen.begin(), seen.end(), never), 0) << never;
    // The tab stops come round in template order, starting after Play.
    const std::vector<int> order = {IDC_PAUSE, IDC_STOP, IDC_SKIP, IDC_FILES, IDC_DIRS};
    EXPECT_EQ(std::vector<int>(seen.begin(), seen.begin() + 5), order);
    EXPECT_NE(std::count(seen.begin(), seen.end(), IDC_QUEUELIST), 0);
    EXPECT_NE(std::count(seen.begin(), seen.end(), IDC_DRIVES), 0);
}

// The Control and File popups grayed from the state of the queue and the file
// list; the system menu is left alone.
TEST(MainWindow, PopupsGrayWhatCannotBeDone) {
    SonatineSession s;
    s.start();
    HMENU menu = GetMenu(hwndMain);
    ASSERT_NE(menu, 0);
    const auto grayed = [&](UINT id) { return (GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED) != 0; };

    SendMessage(hwndMain, WM_INITMENUPOPUP, GetSubMenu(menu, 1), MAKELONG(1, 0));
    for (UINT id : {IDM_PLAY, IDM_REMOVEALL, IDM_REMOVE, IDM_QUEUEALL, IDM_QUEUE}) EXPECT_TRUE(grayed(id)) << id;
    SendMessage(hwndMain, WM_INITMENUPOPUP, GetSubMenu(menu, 0), MAKELONG(0, 0));
    EXPECT_TRUE(grayed(IDM_SAVE));
    EXPECT_TRUE(grayed(IDM_SAVEAS));

    SendMessage(hwndQueue, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("c:\\a.wav"));
    SendMessage(s.item(IDC_FILES), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("b.wav"));
    SendMessage(hwndMain, WM_INITMENUPOPUP, GetSubMenu(menu, 1), MAKELONG(1, 0));
    for (UINT id : {IDM_PLAY, IDM_REMOVEALL, IDM_QUEUEALL}) EXPECT_FALSE(grayed(id)) << id;
    EXPECT_TRUE(grayed(IDM_REMOVE));  // nothing selected yet
    EXPECT_TRUE(grayed(IDM_QUEUE));
    SendMessage(hwndQueue, LB_SETCURSEL, 0, 0);
    SendMessage(s.item(IDC_FILES), LB_SETCURSEL, 0, 0);
    SendMessage(hwndMain, WM_INITMENUPOPUP, GetSubMenu(menu, 1), MAKELONG(1, 0));
    EXPECT_FALSE(grayed(IDM_REMOVE));
    EXPECT_FALSE(grayed(IDM_QUEUE));

    // A system-menu popup (high word 1) changes nothing, whatever its position.
    SendMessage(hwndQueue, LB_RESETCONTENT, 0, 0);
    std::vector<UINT> before;
    for (UINT id : {IDM_SAVE, IDM_SAVEAS, IDM_PLAY, IDM_REMOVEALL, IDM_REMOVE, IDM_PAUSE})
        before.push_back(GetMenuState(menu, id, MF_BYCOMMAND));
    SendMessage(hwndMain, WM_INITMENUPOPUP, GetSubMenu(menu, 1), MAKELONG(1, 1));
    SendMessage(hwndMain, WM_INITMENUPOPUP, GetSubMenu(menu, 0), MAKELONG(0, 1));
    std::vector<UINT> after;
    for (UINT id : {IDM_SAVE, IDM_SAVEAS, IDM_PLAY, IDM_REMOVEALL, IDM_REMOVE, IDM_PAUSE})
        after.push_back(GetMenuState(menu, id, MF_BYCOMMAND));
    EXPECT_EQ(after, before);
    EXPECT_TRUE(grayed(IDM_PAUSE));  // only playback changes Pause
}

// The desktop offers no resizing; minimised, the window shows the program's
// icon, and restored it is the working window again.
TEST(MainWindow, CannotBeResizedButMinimisesShowingTheProgramIcon) {
    SonatineSession s;
    s.start();
    const auto* shown = s.h.host().display().window(platform::user::native_window(hwndMain));
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->resizable);
    EXPECT_TRUE(shown->minimizable);
    EXPECT_EQ(shown->icon.width, 32);
    EXPECT_EQ(shown->icon.height, 32);
    s.h.minimize_window(hwndMain);
    EXPECT_TRUE(IsIconic(hwndMain));
    EXPECT_TRUE(shown->minimized);
    s.h.restore_window(hwndMain);
    EXPECT_FALSE(IsIconic(hwndMain));
    s.press(IDC_CONTINUOUS);
    EXPECT_EQ(continuousPlay, 1);
}

TEST(MainWindow, FieldsAndListsAreBlueOnWhiteOtherControlsKeepTheirColours) {
    SonatineSession s;
    s.start();
    struct Case {
        WORD kind;
        bool coloured;
    };
    const Case cases[] = {{CTLCOLOR_EDIT, true},    {CTLCOLOR_LISTBOX, true}, {CTLCOLOR_BTN, false},
                          {CTLCOLOR_STATIC, false}, {CTLCOLOR_DLG, false},    {CTLCOLOR_SCROLLBAR, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        HDC hdc = GetDC(s.item(IDC_FILES));
        SetTextColor(hdc, RGB(1, 2, 3));
        SetBkColor(hdc, RGB(4, 5, 6));
        const LRESULT brush = SendMessage(hwndMain, WM_CTLCOLOR, hdc, MAKELONG(s.item(IDC_FILES), c.kind));
        EXPECT_EQ(brush, c.coloured ? whiteBrush : 0);
        EXPECT_EQ(GetTextColor(hdc), c.coloured ? RGB(0, 0, 255) : RGB(1, 2, 3));
        EXPECT_EQ(GetBkColor(hdc), c.coloured ? RGB(255, 255, 255) : RGB(4, 5, 6));
        ReleaseDC(s.item(IDC_FILES), hdc);
    }
}

TEST(MainWindow, EachClickOnACheckBoxTogglesItsFlagOnce) {
    SonatineSession s;
    s.start();
    s.press(IDC_CONTINUOUS);
    EXPECT_EQ(continuousPlay, 1);
    EXPECT_EQ(IsDlgButtonChecked(hwndMain, IDC_CONTINUOUS), 1u);
    s.press(IDC_CONTINUOUS);
    EXPECT_EQ(continuousPlay, 0);
    s.press(IDC_RANDOM);
    EXPECT_EQ(randomPlay, 1);
    EXPECT_EQ(continuousPlay, 0);
}

TEST(MainWindow, CloseReleasesEverythingAndQuitsWithZero) {
    SonatineSession s;
    s.start();
    EXPECT_EQ(platform::kernel::live_proc_instances(), 2u);
    HBITMAP drive = driveBitmaps[1];
    ASSERT_NE(drive, 0);
    BITMAP bm{};
    ASSERT_NE(GetObject(drive, sizeof bm, &bm), 0);
    s.press(IDC_EXIT);
    EXPECT_FALSE(IsWindow(hwndMain));
    EXPECT_TRUE(s.h.quit_seen());
    EXPECT_EQ(s.h.quit_code(), 0);
    EXPECT_EQ(platform::kernel::live_proc_instances(), 0u);
    EXPECT_EQ(GetObject(drive, sizeof bm, &bm), 0);  // deleted
    EXPECT_EQ(GetObject(whiteBrush, sizeof(LOGBRUSH), &bm), 0);
}

// The program as the platform starts it: WinMain's own loop runs until Exit is
// pressed, offering the keyboard to the dialog first (Tab moves the focus), and
// WinMain returns 0 with the library freed.
TEST(MainWindow, WinMainRunsItsLoopUntilExitAndReturnsZero) {
    SonatineSession s;
    HWND shown = 0;
    s.h.respond([&](platform::harness::Harness& h) {
        shown = h.top_window();
        EXPECT_EQ(h.window_text(GetDlgItem(shown, IDC_STATUS)), "Ready");
        EXPECT_EQ(h.window_text(GetDlgItem(shown, IDC_FILENAME)), "*.wav, *.mid, *.rmi") << "initialised by the loop";
        EXPECT_EQ(GetFocus(), GetDlgItem(shown, IDC_PLAY));
        h.key(VK_TAB);
    });
    s.h.respond([&](platform::harness::Harness& h) {
        EXPECT_EQ(GetFocus(), GetDlgItem(shown, IDC_PAUSE));
        h.press_button(shown, IDC_EXIT);
    });
    char commandLine[] = "";
    EXPECT_EQ(WinMain(platform::kernel::task_instance(), 0, commandLine, SW_SHOWNORMAL), 0);
    EXPECT_NE(shown, 0);
    EXPECT_FALSE(IsWindow(shown));
    EXPECT_FALSE(platform::kernel::is_library_loaded("custctl.dll"));
    EXPECT_EQ(platform::kernel::live_proc_instances(), 0u);
}

TEST(MainWindow, WithoutTheControlLibraryTheUserIsToldTwiceAndStartUpStopsInOrder) {
    setenv("SONATINE_HIDE_MODULES", "custctl.dll", 1);
    SonatineSession s;
    std::vector<std::string> boxes;
    for (int i = 0; i < 2; ++i) {
        s.h.respond([&](platform::harness::Harness& h) {
            boxes.push_back(h.describe(h.top_window()));
            h.key(VK_RETURN);
        });
    }
    const HINSTANCE library = StartSonatine(platform::kernel::task_instance(), 0);
    unsetenv("SONATINE_HIDE_MODULES");
    EXPECT_LE(library, 32);
    EXPECT_EQ(hwndMain, 0);
    ASSERT_EQ(boxes.size(), 2u) << (boxes.empty() ? "" : boxes[0]) << " left " << s.h.responders_left();
    EXPECT_NE(boxes[0].find("System Error"), std::string::npos);
    EXPECT_NE(boxes[0].find("Unable to load Custom Controls"), std::string::npos);
    EXPECT_NE(boxes[1].find("Unable to create the main window"), std::string::npos);
}

}  // namespace
