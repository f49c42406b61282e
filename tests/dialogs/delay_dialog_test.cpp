// The delay dialog as a person uses it from the main menu: what it shows, what
// each entry sets, the ways of leaving it, and a new delay while a pause runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/custom_controls.h"
#include "tests/dialogs/dialogs_fixture.h"

namespace {

using dialogs_test::DialogsTest;
using dialogs_test::OpenSystemMenu;
using dialogs_test::ReplaceText;
using platform::harness::Harness;

// Control ID of the edit field that holds the delay, used to find it within the dialog.
constexpr int kDelayField = 380;

class DelayDialog : public DialogsTest {};

// The handler given to respond runs while the dialog is open, and command returns only once the
// dialog has ended. So each handler must close it, and what it stores by reference can be checked
// afterwards.
TEST_F(DelayDialog, OpensWithTheCurrentDelayInTheFocusedField) {
    // Zero and 65535 are the ends of a WORD; a signed conversion would show the latter as -1.
    for (WORD current : {0, 7, 65535}) {
        SCOPED_TRACE(current);
        delaySeconds = current;
        std::string shown;
        bool focused = false;
        h.respond([&](Harness& h) {
            HWND dialog = h.top_window();
            EXPECT_EQ(h.window_text(dialog), "Pause Between Files");
            EXPECT_NE(h.find_child_by_text(dialog, "Enter delay time in seconds:"), 0);
            shown = h.window_text(GetDlgItem(dialog, kDelayField));
            focused = GetFocus() == GetDlgItem(dialog, kDelayField);
            h.key(VK_ESCAPE);
        });
        s.command(IDM_DELAY);
        EXPECT_EQ(shown, std::to_string(current));
        EXPECT_TRUE(focused);
    }
}

TEST_F(DelayDialog, OkSetsTheNumberTypedAndAnythingElseAsNoDelay) {
    struct Case {
        const char* typed;
        WORD delay;
    };
    // The whole text must be a number that fits a WORD. "12x" gives 0 and not the leading 12, and
    // "-3" gives 0 and not the wrapped 65533.
    const Case cases[] = {{"5", 5},  {"65535", 65535}, {"", 0},    {"abc", 0},
                          {"-3", 0}, {"65536", 0},     {"12x", 0}, {"0", 0}};
    for (bool byEnter : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + (byEnter ? " with Enter" : " with OK"));
            // None of the cases expects 9, so each one passes only if OK really stored a value,
            // even where that value is 0.
            delaySeconds = 9;
            h.respond([&](Harness& h) {
                HWND dialog = h.top_window();
                // Takes no window, so it types into whichever field has the focus, which is the
                // delay field when the dialog opens.
                ReplaceText(h, c.typed);
                if (byEnter)
                    h.key(VK_RETURN);
                else
                    h.press_button(dialog, IDOK);
            });
            s.command(IDM_DELAY);
            EXPECT_EQ(delaySeconds, c.delay);
        }
    }
}

TEST_F(DelayDialog, CancelEscapeAndCloseLeaveTheDelay) {
    enum class Leave { cancel, escape, systemMenuClose, desktopClose };
    for (Leave leave : {Leave::cancel, Leave::escape, Leave::systemMenuClose, Leave::desktopClose}) {
        SCOPED_TRACE(static_cast<int>(leave));
        delaySeconds = 9;
        h.respond([&](Harness& h) {
            HWND dialog = h.top_window();
            // Types a different number first, so a way out that wrongly stored the field would
            // leave 5 and not 9.
            ReplaceText(h, "5");
            switch (leave) {
                case Leave::cancel:
                    h.press_button(dialog, IDCANCEL);
                    break;
                case Leave::escape:
                    h.key(VK_ESCAPE);
                    break;
                case Leave::systemMenuClose:
                    OpenSystemMenu(h);
                    break;
                case Leave::desktopClose:
                    h.close_window(dialog);
                    break;
            }
        });
        // The open menu needs a second handler, which picks Close by its letter. It is added for
        // this case alone, as the other ways out open no menu to use it up.
        if (leave == Leave::systemMenuClose) h.respond([](Harness& h) { h.type("c"); });
        s.command(IDM_DELAY);
        EXPECT_EQ(delaySeconds, 9);
        // The main window is disabled while the dialog is open and must take input again however
        // the dialog ended.
        EXPECT_TRUE(IsWindowEnabled(hwndMain));
    }
}

// The pause between files counts against the delay on every tick, so a delay
// set while it runs ends it against the new value.
TEST_F(DelayDialog, ANewDelayDuringAPauseEndsItAgainstTheNewValue) {
    // The first file is short so that the pause comes quickly; the second is long enough to be
    // still playing when the test checks for it.
    s.write_wave("one.wav", 0.3);
    s.write_wave("two.wav", 3.0);
    for (const char* p : {"c:\\one.wav", "c:\\two.wav"})
        SendMessage(hwndQueue, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(p));
    delaySeconds = 10;
    s.press(IDC_PLAY);
    ASSERT_NE(deviceId, 0u);
    // Steps one millisecond at a time to stop right where the first file closes, so the pause has
    // barely begun. The limit of 2000 steps keeps a file that never ends from hanging the test.
    for (int t = 0; t < 2000 && deviceId != 0; ++t) h.advance(1);
    ASSERT_EQ(deviceId, 0u) << "the first file did not end";
    ASSERT_NE(delayTimerActive, 0);
    // Three seconds are less than the ten set, so the second file must not have started. They are
    // already more than the two entered next, so the first tick after that entry ends the pause.
    h.advance(3000);
    EXPECT_EQ(deviceId, 0u);

    h.respond([](Harness& h) {
        ReplaceText(h, "2");
        h.key(VK_RETURN);
    });
    s.command(IDM_DELAY);
    ASSERT_EQ(delaySeconds, 2);
    h.advance(1000);  // the next tick, well before the old ten seconds
    EXPECT_NE(deviceId, 0u);
    // The index counts from 0, so 1 is the second file.
    EXPECT_EQ(queueIndex, 1);
    EXPECT_EQ(delayTimerActive, 0);
    s.press(IDC_STOP);
}

// A dialog that cannot be made is reported in the system's own box, and the
// delay stays.
TEST_F(DelayDialog, ATemplateThatCannotBeFoundIsReported) {
    delaySeconds = 4;
    // The program's own instance is kept and put back right after the command, because hInst is a
    // global that outlives this step.
    const HINSTANCE program = hInst;
    hInst = 0x0FF0;  // an instance with no resources
    std::string seen;
    h.respond([&](Harness& h) {
        HWND box = h.top_window();
        seen = h.describe(box);
        // The box has no owner window, so it does not depend on the main window.
        EXPECT_EQ(GetWindow(box, GW_OWNER), 0);
        h.key(VK_RETURN);
    });
    s.command(IDM_DELAY);
    hInst = program;
    EXPECT_NE(seen.find("System Error"), std::string::npos) << seen;
    EXPECT_NE(seen.find("Unable to display dialog"), std::string::npos) << seen;
    EXPECT_EQ(delaySeconds, 4);
}

TEST_F(DelayDialog, LooksAsDrawn) {
    // The field's text is part of the picture, so the delay must be the one the stored image was
    // drawn with.
    delaySeconds = 15;
    h.respond([](Harness& h) {
        h.expect_matches_golden(h.screenshot(h.top_window()), "tests/dialogs/golden/delay_dialog.png");
        h.key(VK_ESCAPE);
    });
    s.command(IDM_DELAY);
}

}  // namespace
