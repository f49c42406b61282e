// Modal dialogs: the owner is disabled while one runs, the nested loop goes on
// dispatching every window's timers, EndDialog's result comes back, and a dialog
// that cannot be made gives -1.
#include "platform/kernel/resources.h"
#include "platform/user/core/non_client.h"
#include "tests/platform/user/dialogs/dialog_fixture.h"

using namespace dialog_test;
using platform::harness::Harness;

namespace {

// Templates are registered under this handle, and DialogBox must be given the same one to find
// them by name.
constexpr HINSTANCE kInstance = 0x4D0;

// Counts timer calls in a static, since a timer callback is given no pointer to the test.
struct Ticks {
    int count = 0;
    static Ticks& get() {
        static Ticks t;
        return t;
    }
};

void count_tick(HWND, UINT, UINT, DWORD) { ++Ticks::get().count; }

class ModalTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both records outlive a test, so each starts from fresh ones.
        Record::get() = Record{};
        Ticks::get() = Ticks{};
        static const platform::kernel::Resource table[] = {
            {platform::kernel::ResourceType::Dialog, "TestDialog", 0, &kTemplate, 0}};
        platform::kernel::add_resources(kInstance, table, 1);
        owner = CreateWindow("BUTTON", "Owner", WS_POPUP | WS_VISIBLE, 300, 300, 100, 50, 0, 0, kInstance, nullptr);
        h.run_until_idle();
    }
    Harness h;
    HWND owner = 0;
};

TEST_F(ModalTest, EndDialogGivesItsResultAndTheOwnerIsDisabledMeanwhile) {
    Record::get().end_on = IDCANCEL;
    // It starts as true, so the test fails if the response never runs.
    bool owner_was_enabled = true;
    // DialogBox does not return until the dialog ends, so whatever acts on the dialog must be
    // queued beforehand and run from within its loop.
    h.respond([&](Harness& h) {
        HWND box = h.top_window();
        EXPECT_EQ(h.window_text(box), "Test");
        owner_was_enabled = IsWindowEnabled(owner) != FALSE;
        h.press_button(box, IDCANCEL);
    });
    EXPECT_EQ(DialogBox(kInstance, "TestDialog", owner, recording_proc), IDCANCEL);
    EXPECT_FALSE(owner_was_enabled);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(h.top_window(), owner);
}

TEST_F(ModalTest, EscapeAndEnterEndTheDialogThroughItsCommands) {
    for (int key : {VK_ESCAPE, VK_RETURN}) {
        // The recording procedure ends the dialog on this command, so it is set to the one the
        // coming key should produce.
        Record::get().end_on = key == VK_ESCAPE ? IDCANCEL : IDOK;
        h.respond([key](Harness& h) { h.key(key); });
        EXPECT_EQ(DialogBoxIndirect(kInstance, &kTemplate, owner, recording_proc), key == VK_ESCAPE ? IDCANCEL : IDOK);
    }
}

TEST_F(ModalTest, AMissingTemplateOrAFailedCreationGivesMinusOne) {
    EXPECT_EQ(DialogBox(kInstance, "NoSuchDialog", owner, recording_proc), -1);
    DLGITEMTEMPLATE bad[] = {{0, 0, 10, 10, 1, kChild, "NoSuchClass", ""}};
    DLGTEMPLATE t = kTemplate;
    t.items = bad;
    t.itemCount = 1;
    EXPECT_EQ(DialogBoxIndirect(kInstance, &t, owner, recording_proc), -1);
    // A failed creation must not leave the owner disabled, as there would be no dialog to close.
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(ModalTest, InitDialogGetsTheParameterAndMayEndAtOnce) {
    struct Early {
        // The parameter arrives as lParam and goes straight back as the result, so 77 proves both
        // that it was passed and that ending during WM_INITDIALOG works.
        static BOOL proc(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
            if (message == WM_INITDIALOG) EndDialog(dialog, static_cast<int>(lParam));
            return FALSE;
        }
    };
    EXPECT_EQ(DialogBoxParam(kInstance, "TestDialog", owner, &Early::proc, 77), 77);
}

// The owner's timer keeps ticking inside a modal dialog, and inside a second
// one opened from the first.
TEST_F(ModalTest, TimersTickInsideNestedModalDialogs) {
    ASSERT_NE(SetTimer(owner, 5, 100, count_tick), 0);
    struct Outer {
        static BOOL proc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
            if (message != WM_COMMAND) return FALSE;
            if (wParam == kApply) {
                // The call returns after the inner dialog has closed, so the outer procedure is
                // still in the middle of its WM_COMMAND while the inner loop runs.
                int inner = DialogBoxIndirect(kInstance, &kTemplate, dialog, recording_proc);
                // Adding 1000 keeps the inner result apart from ordinary command identifiers:
                // IDOK, which is 1, is recorded as 1001.
                Record::get().commands.push_back({1000 + inner, 0});
            }
            if (wParam == IDCANCEL) EndDialog(dialog, 5);
            return TRUE;
        }
    };
    int outer_ticks = 0, inner_ticks = 0, before = 0;
    HWND outer_box = 0;
    // This ends the inner dialog, which uses the recording procedure; the outer one ends itself
    // with 5 on IDCANCEL.
    Record::get().end_on = IDOK;
    // The responses are used up in order. Time is passed in one and the ticks are read in the
    // next, so the modal loop gets to dispatch the timer in between.
    h.respond([&](Harness& h) {
        outer_box = h.top_window();
        before = Ticks::get().count;
        h.pass_time(1000);
    });
    h.respond([&](Harness& h) {
        outer_ticks = Ticks::get().count - before;
        h.press_button(outer_box, kApply);
    });
    h.respond([&](Harness& h) {
        // The outer dialog owns the inner one, so it is disabled now just as its own owner is.
        EXPECT_NE(h.top_window(), outer_box);
        EXPECT_FALSE(IsWindowEnabled(outer_box));
        before = Ticks::get().count;
        h.pass_time(500);
    });
    h.respond([&](Harness& h) {
        inner_ticks = Ticks::get().count - before;
        h.press_button(h.top_window(), IDOK);
    });
    h.respond([&](Harness& h) {
        EXPECT_TRUE(IsWindowEnabled(outer_box));
        h.press_button(outer_box, IDCANCEL);
    });
    EXPECT_EQ(DialogBoxIndirect(kInstance, &kTemplate, owner, &Outer::proc), 5);
    // A 100 ms timer gives about 10 ticks in 1000 ms and 5 in 500 ms; one fewer is allowed for
    // where the period starts.
    EXPECT_GE(outer_ticks, 9);
    EXPECT_GE(inner_ticks, 4);
    EXPECT_EQ(Record::get().commands.back(), (Command{1000 + IDOK, 0}));
}

}  // namespace

namespace {

TEST(DialogMenu, ATemplatesMenuBecomesTheMenuBarAndTheClientKeepsItsSize) {
    Harness h;
    static const MENUITEMTEMPLATE items[] = {{MF_STRING, 301, "&Go", nullptr, 0}};
    static const MENUTEMPLATE menu = {"TestMenu", items, 1};
    static const platform::kernel::Resource table[] = {{platform::kernel::ResourceType::Menu, "TestMenu", 0, &menu, 0}};
    platform::kernel::add_resources(kInstance, table, 1);
    DLGTEMPLATE t = kTemplate;
    t.menuName = "TestMenu";
    // The two dialogs differ in the menu alone, so equal client sizes show that the window grew to
    // make room for the bar.
    HWND with = CreateDialogIndirect(kInstance, &t, 0, recording_proc);
    HWND without = CreateDialogIndirect(kInstance, &kTemplate, 0, recording_proc);
    ASSERT_NE(GetMenu(with), 0);
    EXPECT_EQ(GetMenuItemID(GetMenu(with), 0), 301u);
    EXPECT_GT(platform::user::non_client_band(with).top, 0) << "the bar takes a band";
    RECT a, b;
    GetClientRect(with, &a);
    GetClientRect(without, &b);
    EXPECT_EQ(a.bottom, b.bottom);
    EXPECT_EQ(a.right, b.right);
}

}  // namespace

namespace {

// Closing a modal dialog gives the keyboard back to the control of its owner
// that had it, as a person expects after answering a box.
TEST_F(ModalTest, TheOwnersFocusedControlHasTheFocusAgainAfterward) {
    // The owner here is itself a dialog, so it has a control inside it that can lose the focus and
    // get it back.
    HWND main = CreateDialogIndirect(kInstance, &kTemplate, 0, recording_proc);
    ASSERT_NE(main, 0);
    ShowWindow(main, SW_SHOWNORMAL);
    h.run_until_idle();
    HWND control = GetNextDlgTabItem(main, 0, FALSE);
    ASSERT_NE(control, 0);
    SetFocus(control);
    Record::get().end_on = IDCANCEL;
    h.respond([](Harness& h) { h.key(VK_ESCAPE); });
    DialogBoxIndirect(kInstance, &kTemplate, main, recording_proc);
    // Messages still waiting after the box closes are handled first, so the focus is checked once
    // it has settled.
    h.run_until_idle();
    EXPECT_EQ(GetActiveWindow(), main);
    EXPECT_EQ(GetFocus(), control);
    DestroyWindow(main);
}

}  // namespace
